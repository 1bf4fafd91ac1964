// Console texts of neuronet that hold Chinese (GBK bytes).
#pragma once

namespace neuronet::text {

extern const char kTrainedWeights[];  // heading of the weight listing

}  // namespace neuronet::text
