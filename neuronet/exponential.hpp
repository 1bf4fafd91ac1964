// The natural exponential of the sigmoid: the C library's own exp, by its shortest call.
#pragma once

#include <cmath>

#if NEURONET_EXP_CORE
// On x86-64 glibc the public exp is a wrapper: it calls the processor-dispatched core, then checks
// the argument only to set errno on overflow or underflow, and returns the core's value unchanged.
// glibc still exports that core (under the version below), so calling it gives exp's every bit
// without the wrapper's work. The build links it only where a configure check found it and found
// it equal to exp; everywhere else this is std::exp.
extern "C" double neuronetExpCore(double x);
__asm__(".symver neuronetExpCore, __exp_finite@GLIBC_2.15");
#endif

namespace neuronet {

/// exp(x), bit for bit as std::exp gives it.
inline double exponential(double x) {
#if NEURONET_EXP_CORE
  return neuronetExpCore(x);
#else
  return std::exp(x);
#endif
}

}  // namespace neuronet
