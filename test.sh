#!/usr/bin/env bash
# Builds the suite and runs every test: the tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, a Release build, a short fuzz run of every reader, and the Windows
# build under Wine where it can run.
# Installs missing build tools when run as root on Debian. Exits non-zero when anything fails.
set -uo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages cmake g++ make libgtest-dev gnuplot-nox graphviz fonts-wqy-microhei help2man tmux clang libclang-rt-14-dev
try_packages chromium zlib1g-dev  # the pictures seen in a browser (zlib reads its screenshots)

jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
[ "${CI:-}" = true ] && werror=ON

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -DSUITE_WERROR=$werror "$@" >/dev/null &&
    cmake --build "$dir" --parallel "$jobs"
}

status=0
echo "== sanitizer build (AddressSanitizer, UndefinedBehaviorSanitizer)"
if build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_SANITIZE=ON; then
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs" || status=1
else
  status=1
fi

echo "== release build"
if build build/release -DCMAKE_BUILD_TYPE=Release; then
  ctest --test-dir build/release --output-on-failure --parallel "$jobs" || status=1
else
  status=1
fi
echo "== fuzz smoke run (libFuzzer, 5 s per target; fuzz/run.sh SECONDS for a long run)"
fuzz/run.sh 5 || status=1

echo "== Windows build (MinGW-w64), tests under Wine"
if windows/test.sh --can-run; then
  windows/test.sh || status=1
else
  echo "SKIPPED: this machine cannot run the Windows checks (they need Linux on x86_64 with wine64 and"
  echo "         g++-mingw-w64-x86-64 installed, or root on Debian to install them)"
fi
exit $status
