# Sourced by test.sh and demo.sh: makes sure the Debian packages they need are installed.

# install_missing REQUIRED NAME...: installs the packages not yet installed when root on Debian.
# When that cannot be done, a REQUIRED set (yes) stops the script with the command to run; any
# other set is only reported: the checks that need it skip themselves with a line saying so.
install_missing() {
  local required=$1
  shift
  local missing=() name
  for name in "$@"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'install ok installed' || missing+=("$name")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
    echo "Installing ${missing[*]} ..."
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null && return 0
    echo "Could not install ${missing[*]}" >&2
  else
    echo "Not installed: ${missing[*]}; install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
  fi
  [ "$required" = yes ] && exit 1
  echo "(the checks that need ${missing[*]} are skipped)" >&2
  return 0
}

# ensure_packages NAME...: what the script cannot do without.
ensure_packages() { install_missing yes "$@"; }

# try_packages NAME...: what only some checks need.
try_packages() { install_missing no "$@"; }
