#!/usr/bin/env bash
# Checks that scripts/setup.sh would install every package it lists when none is present, and that
# every library the build looks for is covered by one of those packages.
set -euo pipefail
root=$1
fail=0

command=$(VANTU_ASSUME_MISSING=1 bash "$root/scripts/setup.sh" --dry-run)
for package in $(grep -v '^[[:space:]]*#' "$root/scripts/packages.txt" | grep -v '^[[:space:]]*$'); do
  if ! grep -qw -- "$package" <<<"$command"; then
    echo "not installed on a bare machine: $package"
    fail=1
  fi
done
grep -q "apt-get install" <<<"$command" || { echo "no install command: $command"; fail=1; }

# Each library CMake finds, and the package that provides it on Debian 12.
declare -A provider=(
  [glm]=libglm-dev [nlohmann_json]=nlohmann-json3-dev [SQLite3]=libsqlite3-dev
  [OpenSSL]=libssl-dev [GTest]=libgtest-dev [benchmark]=libbenchmark-dev [stb]=libstb-dev
  [bullet]=libbullet-dev [SDL2]=libsdl2-dev [SDL2_mixer]=libsdl2-mixer-dev [CURL]=libcurl4-openssl-dev
  [Freetype]=libfreetype-dev [OpenGL]=libgl-dev [imgui]=libimgui-dev [Threads]=g++ [PkgConfig]=pkg-config
)
names=$(grep -ohE '(find_package|pkg_check_modules)\([A-Za-z0-9_]+( REQUIRED)?( IMPORTED_TARGET)? *[A-Za-z0-9_]*' \
  "$root"/CMakeLists.txt "$root"/cmake/*.cmake |
  sed -E 's/find_package\(([A-Za-z0-9_]+).*/\1/; s/pkg_check_modules\([A-Za-z0-9_]+ REQUIRED IMPORTED_TARGET ([A-Za-z0-9_]+).*/\1/')
for name in $names; do
  package=${provider[$name]:-}
  if [ -z "$package" ]; then
    echo "the build looks for '$name' but no package is known to provide it: add it here and to packages.txt"
    fail=1
  elif ! grep -qx -- "$package" "$root/scripts/packages.txt"; then
    echo "the build needs $package (for $name) but scripts/packages.txt does not list it"
    fail=1
  fi
done
exit $fail
