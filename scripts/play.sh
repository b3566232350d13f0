#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game: in a window where there is a display,
# otherwise a headless demo run. Extra arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The game, its tools and its baked levels only: the tests and benchmarks wait for scripts/test.sh.
"$root/scripts/setup.sh" --preset default --target vantu_game
args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  args=(--headless "${args[@]}")
fi
exec "$root/build/default/app/vantu" "${args[@]}"
