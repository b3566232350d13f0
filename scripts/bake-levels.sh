#!/usr/bin/env bash
# Rebakes levels by hand into the build's content folder: every file of levels/ by default, or
# the files given. The build does the same for the files that changed; this is for a baker run
# with its own options (--summary) or a content folder cleared by hand.
# usage: scripts/bake-levels.sh [--preset NAME] [vantu-levelbake options] [FILE.level.json...]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=default
if [ "${1:-}" = "--preset" ]; then
  preset=$2
  shift 2
fi
build="$root/build/$preset"
cmake --build "$build" --target vantu-levelbake -j 4 >/dev/null
options=()
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --out | --picture) options+=("$1" "$2"); shift 2 ;;
    --*) options+=("$1"); shift ;;
    *) files+=("$1"); shift ;;
  esac
done
if [ ${#files[@]} -eq 0 ]; then
  mapfile -t files < <(find "$root/levels" -name '*.level.json' | sort)
fi
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
exec "$build/app/tools/levelbake/vantu-levelbake" "${options[@]}" "${files[@]}"
