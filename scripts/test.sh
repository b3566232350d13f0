#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of one preset (default: "default";
# "asan" is the AddressSanitizer and UndefinedBehaviorSanitizer build).
#   scripts/test.sh [--preset NAME] [extra ctest arguments]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=default
if [ "${1:-}" = --preset ]; then
  preset=$2
  shift 2
fi
"$root/scripts/setup.sh" --preset "$preset"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
cd "$root"
exec ctest --preset "$preset" -j "$(nproc)" "$@"
