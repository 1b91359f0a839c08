# What the scripts share. Sourcing it moves to the top of the project and makes any failure end the script.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

build_packages=(g++ cmake ninja-build)
test_packages=(libgtest-dev libgmock-dev)

# Installs those of the named Debian packages that are missing, or else says which they are.
require_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: going on as if your system's equivalents of these were installed: $*" >&2
    return
  fi

  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=120)
  "${apt[@]}" update || true # The lists at hand may still do.
  if ! "${apt[@]}" install --no-install-recommends "${missing[@]}" >/dev/null; then
    echo "Packages are missing. As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# Every C and C++ file of the project.
source_files() {
  find include src tests bench examples fuzz -name '*.[ch]' -o -name '*.[ch]pp' | sort
}
