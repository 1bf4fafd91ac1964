#!/usr/bin/env bash
# Cross-builds the suite for 64-bit Windows with MinGW-w64 and runs its tests under Wine, in a
# private Wine prefix: the unit tests in the .exe files, and every golden run through the host's
# golden_runner, which expects CR LF line ends and the command interpreter's own pause line.
# Installs what is missing when run as root on Debian.
#   windows/test.sh [CMAKE_OPTION...]  build and test (options go to the cross build's cmake)
#   windows/test.sh --can-run          exit 0 when this machine can run the checks (used by ./test.sh)
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

wine_path() { command -v wine64 || { [ -x /usr/lib/wine/wine64 ] && echo /usr/lib/wine/wine64; }; }

if [ "${1:-}" = --can-run ]; then
  [ "$(uname -s)-$(uname -m)" = Linux-x86_64 ] || exit 1
  { wine_path >/dev/null && command -v x86_64-w64-mingw32-g++ >/dev/null; } && exit 0
  [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null && exit 0
  exit 1
fi

source scripts/setup.sh
ensure_packages cmake g++ make libgtest-dev googletest g++-mingw-w64-x86-64 wine64
wine=$(wine_path)
jobs=$(nproc 2>/dev/null || echo 2)
werror=OFF
[ "${CI:-}" = true ] && werror=ON

# The host's golden_runner drives the Windows programs.
host=build/windows-host
cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DSUITE_PROGRAMS= >/dev/null &&
  cmake --build "$host" --target golden_runner --parallel "$jobs" >/dev/null || exit 1

# Wine maps Unix file names through the locale's character set: the programs' UTF-8 folder names
# (相关数据/...) reach the Windows side whole only under a UTF-8 locale, whatever the caller's is.
export LC_ALL=C.UTF-8
export WINEPREFIX=$root/build/windows-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap '"$(dirname "$wine")/wineserver" -k 2>/dev/null' EXIT
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "== setting up the Wine prefix"
  "$wine" wineboot -i </dev/null >/dev/null 2>&1
fi
# What the command interpreter's pause prints here, for the golden runs that end with it.
pause_file=$root/build/windows-pause.txt
"$wine" cmd /c pause </dev/null >"$pause_file" 2>/dev/null

echo "== Windows build (MinGW-w64, run under Wine)"
cross=build/windows
cmake -S . -B "$cross" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  -DSUITE_WERROR=$werror -DSUITE_HOST_GOLDEN_RUNNER="$root/$host/common/golden_runner" \
  "-DSUITE_GOLDEN_FLAGS=--launcher;$wine;--crlf;--pause-file;$pause_file" "$@" >/dev/null &&
  cmake --build "$cross" --parallel "$jobs" || exit 1
# Under load, a Wine process now and then ends at once with no output (seen twice in some ten full
# runs, each time in a different test that passes when run again): a test that fails is run once
# more (the failed attempt stays in the log); a real fault fails both times.
ctest --test-dir "$cross" --output-on-failure --parallel "$jobs" --repeat until-pass:2
