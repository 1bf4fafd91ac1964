// The wait for a key: the command interpreter's "pause" on Windows, an equivalent elsewhere.
#include "common/console.hpp"

#include <cstdio>
#include <iostream>

#include "common/run_state.hpp"
#include "console_streams.hpp"
#include "text_streams.hpp"
#include "texts.hpp"

#ifdef _WIN32
#include <cstdlib>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace common {

namespace detail {

ConsoleRegistration::ConsoleRegistration(std::istream& in, TextOutputBuffer& out) {
  runState().consoleIn = &in;
  runState().consoleOut = &out;
}

ConsoleRegistration::~ConsoleRegistration() {
  runState().consoleIn = nullptr;
  runState().consoleOut = nullptr;
}

bool readsStandardInput(const std::istream& in) { return &in == &std::cin || &in == runState().consoleIn; }

void flushConsole() {
  if (TextOutputBuffer* out = runState().consoleOut) out->flushThrough();
  std::cout.flush();
  std::fflush(stdout);
}

}  // namespace detail

#ifdef _WIN32

void waitForKey(std::istream&, std::ostream& out) {
  out.flush();
  detail::flushConsole();
  std::system("pause");
}

#else

namespace {

// Reads one keypress from a terminal without echo and without waiting for Enter. Reads the
// descriptor directly, as the Windows pause reads the console, so words left in the input buffer
// by earlier reads do not count as the key.
void readOneKey(int fd) {
  termios saved{};
  if (tcgetattr(fd, &saved) != 0) return;
  termios raw = saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (tcsetattr(fd, TCSANOW, &raw) != 0) return;
  char key = 0;
  [[maybe_unused]] const ssize_t got = read(fd, &key, 1);
  tcsetattr(fd, TCSANOW, &saved);
}

}  // namespace

void waitForKey(std::istream& in, std::ostream& out) {
  out << text::kPausePrompt << std::flush;
  if (detail::readsStandardInput(in) && isatty(STDIN_FILENO)) {
    detail::flushConsole();
    readOneKey(STDIN_FILENO);
  } else {
    in.get();  // one byte; at end of input this returns at once
  }
  out << std::endl;
}

#endif

}  // namespace common
