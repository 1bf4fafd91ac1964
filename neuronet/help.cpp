// neuronet's help text, written for a learner: what it trains, the files it writes, its options.
#include "help.hpp"

#include <cstdint>
#include <limits>

namespace neuronet {

// Holds the text and option limits that main hands to runProgram. The figures in the prose are
// typed by hand, so a change to the grid, layer sizes, learning rate, error bound or
// kProgressEvery must be repeated here; the 21 files are 8 traces plus 13 results. The seed's
// limit is 4294967295, the largest value BpNetwork's 32-bit seed can hold, and the epoch limit is
// that of the signed maxEpochs, where 0 means no limit, hence "1 or more". The raw string ends at
// the first parenthesis followed directly by a double quote, so the prose must not contain that
// pair. The extern declaration in help.hpp gives this const external linkage.
const common::ProgramInfo kProgramInfo{
    .name = "neuronet",
    .summary = "Trains a 2-4-4-2-1 sigmoid network by back-propagation and writes its course and results.",
    .details = R"(The network learns f(x1, x2) = (x1 - 1)^4 + 2 x2^2, divided by 3, on a 21 x 21 grid of
samples (x1 from 0 to 1 and x2 from 1 to 0, in steps of 0.05). It reads no input. Its 45 weights
and thresholds start as random numbers in [0, 1] drawn from a seed: the calendar time in seconds
unless --seed gives one. A clock-seeded run names its seed on standard error, so that it can be
repeated with --seed. Training goes through the 441 samples in order, again and again (epochs),
and changes the weights after every sample whose squared error is 0.0001 or more; it ends after
the first epoch in which no sample needed a change: usually after well over 100,000 epochs
(some seconds), for some starts far more. --max-epochs N ends it after N epochs at the latest; the
results are then written as usual and standard error says that the bound was not met.

Each change is a back-propagation step with learning rate 0.5 and no momentum. A neuron's output
is 1 / (exp(-x) + 1) with x = sum of in_k w_k - th; with o the output and t the target, the output
neuron's error term is d = (1 - o) o (o - t), a neuron of layers 1 to 3 gets d = (1 - out) out
times the sum of w d over the neurons it feeds (their weights before the step), and then every
weight becomes w - 0.5 d in_k (d of its neuron) and every threshold th + 0.5 d.

--steps adds lines that start with "| ": after each progress line, how many of the 441 samples
changed the weights in that epoch and the largest squared error of the epoch; at the end the same
for the last epoch (unless it had a progress line) and why the training ended.

Console: every 1000 epochs a line with the epoch number and the squared error of the last sample
(x1 = 1, x2 = 0); at the end that error once more, then the trained weights, one line per neuron
(its input weights, then its threshold).

Files, written in the working folder (or in DIR with -C DIR), replaced by every run:
  trace files, one value per 1000 epochs, each value followed by a comma:
    Out_count.txt   the epoch numbers
    Error.txt       the squared errors shown on the console
    W[2][0][0].txt, W[2][1][1].txt, W[1][0][0].txt, W[1][1][0].txt, W[3][0][1].txt
                    the weight of that name (layer, neuron, input)
    All_W.txt       all 45 weights as W[l][j][k]=value, one line per 1000 epochs
  result files, after training (N is 3 x the network's output, F the exact f):
    Array.txt       one line per sample: x1, x2, F and N
    Out_x1.txt, Out_x2.txt          x1 and x2 of every sample, a row per x1
    Out_Exp.txt, Out_Net.txt        F and N of every sample, on one line
    x1.txt, x2.txt, result1.txt     x1, x2 and N as 21 x 21 grids, a row per x1
    x11.txt, x22.txt, result2.txt   the same grids transposed, a row per x2
    W_End.txt       the trained weights, in the order of the console listing
    Q_End.txt       empty
The intermediate values of the training are in the trace files; without --steps the console
shows only the progress lines and the result.

Example:
  neuronet --seed 1766000003 --max-epochs 5000 -C run1
trains from seed 1766000003 for at most 5000 epochs and writes the 21 files into the folder run1
(which must exist).)",
    .options =
        {
            {kSeedOption, "N", std::numeric_limits<std::uint32_t>::max(),
             "start from seed N instead of the clock: the same N gives the same run"},
            {kMaxEpochsOption, "N", static_cast<std::uint64_t>(std::numeric_limits<long long>::max()),
             "stop after N epochs (1 or more) if the error bound has not been met by then", 1},
        },
};

}  // namespace neuronet
