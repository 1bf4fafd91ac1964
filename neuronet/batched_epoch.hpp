// The fast path of an epoch: the forward passes of consecutive samples computed together.
#pragma once

#include "bp_network.hpp"

namespace neuronet {

constexpr int kBatch = 8;  // most consecutive samples whose forward passes run together

/// One epoch of `network` with the bits of the plain epoch BpNetwork::trainEpoch, which it must
/// equal: the same count of samples below the bound (returned), the same error of the last sample
/// in `lastError`, and the same weights and `outputs` afterwards. It does not measure the largest
/// error. The test BatchedEpoch.GivesThePlainEpochsBitsForSixtyThousandEpochs compares the two.
int trainEpochBatched(BpNetwork& network, double& lastError);

}  // namespace neuronet
