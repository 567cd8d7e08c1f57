# Shared by ./play, ./test and ./test-arm, which run it from the project's folder.

# Those of packages.txt, and any that are named.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that you have what packages.txt lists." >&2
    return
  fi
  local missing=() package
  for package in $(sed 's/#.*//' packages.txt) "$@"; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "As root, please run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing with ${as_root[*]:+sudo }apt-get: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Builds the named targets into build/, or everything.
build() {
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release ${1:+--target "$@"}
}
