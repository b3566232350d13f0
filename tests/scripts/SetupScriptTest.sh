#!/usr/bin/env bash
# Checks scripts/setup.sh against a bare Debian 12: the packages of a minimal debootstrap root
# (priority "required" and apt, with their dependencies), read from this machine's dpkg database.
# - Run on a dpkg database that holds only those, setup.sh installs every listed package they lack.
# - Those packages plus the listed ones, with their dependencies but no recommendations (as
#   setup.sh installs them), hold every program, library, include folder and CMake package file
#   this configured build uses. A build tool or library that only this machine happens to have
#   fails here instead of on a new user's machine.
#   SetupScriptTest.sh <source dir> <build dir>
set -euo pipefail
root=$1
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
status=/var/lib/dpkg/status
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

listed=$(grep -v '^[[:space:]]*#' "$root/scripts/packages.txt" | grep -v '^[[:space:]]*$')
# A minimal debootstrap root: the packages of priority "required", apt and usr-is-merged. The
# archive's priority wins over the one recorded at install time (some have been lowered since).
required=$(awk 'BEGIN { RS = "" } / installed\n/ && /\nPriority: required\n/ {
                  split($0, lines, "\n"); print substr(lines[1], 10) }' "$status" | sort -u)
lowered=$(apt-cache show --no-all-versions $required 2>/dev/null |
  awk '/^Package: / { name = $2 } /^Priority: / && $2 != "required" { print name }' || true)
required=$(comm -23 <(echo "$required") <(echo "$lowered" | sort -u))
closure() { awk -f "$here/DpkgClosure.awk" -v seeds="$required apt usr-is-merged $*" "$status"; }

# The bare machine's dpkg database: this machine's records of the bare packages only.
closure >"$work/bare.txt"
mkdir -p "$work/dpkg/info" "$work/dpkg/updates"
awk -v keep="$work/bare.txt" '
  BEGIN { RS = ""; ORS = "\n\n"; while ((getline name < keep) > 0) bare[name] = 1 }
  { split($0, lines, "\n"); name = substr(lines[1], 10) }
  lines[1] ~ /^Package: / && (name in bare)' "$status" >"$work/dpkg/status"

command=$(VANTU_DPKG_ADMINDIR="$work/dpkg" bash "$root/scripts/setup.sh" --dry-run)
grep -q "apt-get install" <<<"$command" || { echo "no install command: $command"; fail=1; }
installs=" $(sed 's/.*--no-install-recommends//' <<<"$command") "
for package in $listed; do
  if grep -qx -- "$package" "$work/bare.txt"; then
    if [[ "$installs" == *" $package "* ]]; then
      echo "installs $package although a bare machine has it"
      fail=1
    fi
  elif [[ "$installs" != *" $package "* ]]; then
    echo "not installed on a bare machine: $package"
    fail=1
  fi
done

# What the machine holds once setup.sh has run there. The listed packages must be installed here
# (the build ran) for their dependencies to be known.
for package in $listed; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$'; then
    echo "$package is listed but not installed on this machine: run scripts/setup.sh"
    fail=1
  fi
done
closure $listed >"$work/after.txt"

# What the build uses: its tools, the libraries on its link lines, its include folders and the
# CMake package files it loaded. Files under the source or build folder are the project's own.
cache="$build/CMakeCache.txt"
value() { sed -n "s/^$1:[A-Z]*=//p" "$cache"; }
{
  for entry in CMAKE_MAKE_PROGRAM CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_AR CMAKE_RANLIB \
    CMAKE_LINKER PKG_CONFIG_EXECUTABLE CMAKE_COMMAND CMAKE_CTEST_COMMAND; do
    value "$entry"
  done
  find "$build" -name link.txt -exec cat {} + | tr ' ' '\n' | grep '^/' || true
  find "$build" -name flags.make -exec grep -h '^CXX_INCLUDES' {} + | tr ' ' '\n' |
    sed -n 's/^-I//p; /^\//p' || true
  for config in $(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=//p' "$cache"); do
    ls "$config"/*[Cc]onfig.cmake 2>/dev/null || true
  done
} | grep -v -e "^$root/" -e "^$build/" -e "^$root\$" -e "^$build\$" | sort -u >"$work/used.txt"
[ -s "$work/used.txt" ] || { echo "found nothing the build uses in $build"; exit 1; }

# The package that put each path in place: the first link of its chain of symbolic links that a
# package owns (/usr/bin/cc leads through the alternatives to /usr/bin/gcc, from gcc). Paths are
# also tried under /usr or without it, as the merged /usr has them.
chain() {
  local path=$1 link
  for _ in 1 2 3 4 5 6 7 8; do
    printf '%s\n' "$path"
    case "$path" in
      /usr/*) printf '%s\n' "${path#/usr}" ;;
      *) printf '/usr%s\n' "$path" ;;
    esac
    [ -L "$path" ] || return 0
    link=$(readlink "$path")
    [[ "$link" == /* ]] || link=$(dirname "$path")/$link
    path=$(realpath -s "$link")
  done
}
while IFS= read -r path; do chain "$path"; done <"$work/used.txt" | sort -u >"$work/wanted.txt"
declare -A owner=()
while IFS=$'\t' read -r path package; do owner[$path]=$package; done < <(
  awk 'FILENAME == ARGV[1] { wanted[$0] = 1; next }
       FNR == 1 { package = FILENAME; sub(/.*\//, "", package); sub(/\.list$/, "", package)
                  sub(/:.*/, "", package) }
       ($0 in wanted) { print $0 "\t" package; delete wanted[$0] }' \
    "$work/wanted.txt" /var/lib/dpkg/info/*.list)
first_owner() {
  local path
  while IFS= read -r path; do
    if [ -n "${owner[$path]:-}" ]; then
      echo "${owner[$path]}"
      return
    fi
  done < <(chain "$1")
}

while IFS= read -r path; do
  package=$(first_owner "$path")
  if [ -z "$package" ]; then
    echo "the build uses $path, which no Debian package provides"
    fail=1
  elif ! grep -qx -- "$package" "$work/after.txt"; then
    echo "the build uses $path from $package, which neither a bare machine nor the packages" \
      "in scripts/packages.txt bring: list $package there"
    fail=1
  fi
done <"$work/used.txt"

# Header-only libraries leave no trace on the link lines: each library CMake finds, and the
# package that provides it on Debian 12.
declare -A provider=(
  [glm]=libglm-dev [nlohmann_json]=nlohmann-json3-dev [SQLite3]=libsqlite3-dev
  [OpenSSL]=libssl-dev [GTest]=libgtest-dev [benchmark]=libbenchmark-dev [stb]=libstb-dev
  [bullet]=libbullet-dev [SDL2]=libsdl2-dev [SDL2_mixer]=libsdl2-mixer-dev [CURL]=libcurl4-openssl-dev
  [Freetype]=libfreetype-dev [OpenGL]=libopengl-dev [imgui]=libimgui-dev [Threads]=g++ [PkgConfig]=pkg-config
)
names=$(grep -ohE '(find_package|pkg_check_modules)\([A-Za-z0-9_]+( REQUIRED)?( IMPORTED_TARGET)? *[A-Za-z0-9_]*' \
  "$root"/CMakeLists.txt "$root"/cmake/*.cmake |
  sed -E 's/find_package\(([A-Za-z0-9_]+).*/\1/; s/pkg_check_modules\([A-Za-z0-9_]+ REQUIRED IMPORTED_TARGET ([A-Za-z0-9_]+).*/\1/')
for name in $names; do
  package=${provider[$name]:-}
  if [ -z "$package" ]; then
    echo "the build looks for '$name' but no package is known to provide it: add it here and to packages.txt"
    fail=1
  elif ! grep -qx -- "$package" <<<"$listed"; then
    echo "the build needs $package (for $name) but scripts/packages.txt does not list it"
    fail=1
  fi
done
exit $fail
