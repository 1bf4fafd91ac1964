// What the wait for a key must know of the console that runProgram set up.
#pragma once

#include <istream>

namespace common::detail {

class TextOutputBuffer;

/// Registers the run's console input and output buffer while it lives.
class ConsoleRegistration {
 public:
  ConsoleRegistration(std::istream& in, TextOutputBuffer& out);
  ~ConsoleRegistration();
  ConsoleRegistration(const ConsoleRegistration&) = delete;
  ConsoleRegistration& operator=(const ConsoleRegistration&) = delete;
};

/// Whether `in` reads the process's standard input (directly or through the run's console).
bool readsStandardInput(const std::istream& in);

/// Puts everything written to the console so far on the screen.
void flushConsole();

}  // namespace common::detail
