# Shared by ./play and ./check, which source it from the top of the repository.

# Installs whatever packages.txt lists and this machine lacks; with "all", also what only ./check all needs.
install_packages() {
  local last='/^# Only for/' package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure the equivalents of packages.txt are installed." >&2
    return
  fi
  [ "${1:-}" != all ] || last='$'
  for package in $(sed -n "1,$last{s/#.*//;p}" packages.txt); do
    # Node.js from another source brings its own npm, and conflicts with Debian's.
    [ "$package" = npm ] && command -v npm >/dev/null && continue
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
