// Console texts of neuronet. Only this file is compiled with the GBK execution character set, so
// every literal below is stored as GBK bytes.
#include "texts.hpp"

namespace neuronet::text {

const char kTrainedWeights[] = "训练后的权系数";

}  // namespace neuronet::text
