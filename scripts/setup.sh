#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds one preset.
#   scripts/setup.sh [--preset NAME] [--target NAME] [--no-build] [--dry-run]
# --target builds only that target and what it needs (scripts/play.sh: the game's).
# --dry-run prints the install command it would run and stops. VANTU_DPKG_ADMINDIR reads what is
# installed from another dpkg database (the tests of this script give it a bare machine's).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=default
build=1
dry=0
target=()
while [ $# -gt 0 ]; do
  case "$1" in
    --preset) preset=$2; shift 2 ;;
    --target) target=(--target "$2"); shift 2 ;;
    --no-build) build=0; shift ;;
    --dry-run) dry=1; shift ;;
    *) echo "setup.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

packages=$(grep -v '^[[:space:]]*#' "$root/scripts/packages.txt" | grep -v '^[[:space:]]*$')
admindir=()
if [ -n "${VANTU_DPKG_ADMINDIR:-}" ]; then admindir=(--admindir="$VANTU_DPKG_ADMINDIR"); fi
missing=()
for package in $packages; do
  if ! dpkg-query "${admindir[@]}" -W -f='${Status}' "$package" 2>/dev/null |
     grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  command="$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if [ $dry = 1 ]; then
    echo "$command"
    exit 0
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
elif [ $dry = 1 ]; then
  echo "nothing to install"
  exit 0
fi

[ $build = 1 ] || exit 0

cd "$root"
extra=()
if [ "${CI:-}" = true ]; then extra+=(-DVANTU_WERROR=ON); fi
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset" "${target[@]}" -j "$(nproc)"
