#!/usr/bin/env bash
# Plays every side-mode course with the bot, headless, alone (a section behind the harness's
# finish gate), three at a time, and prints a table per family: how many, how many finished,
# median and worst time, falls; then each race level's time (a ghost field's pace). Every run's
# report is kept in the output folder (default /tmp/vantu-mode-bot). Needs a built build/<preset>.
#     scripts/mode_bot_runs.sh [build folder] [output folder]
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build/default}"
OUT="${2:-/tmp/vantu-mode-bot}"
VANTU="$BUILD/app/vantu"
[ -x "$VANTU" ] || { echo "no $VANTU: build first" >&2; exit 1; }
mkdir -p "$OUT"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

mapfile -t names < <(find "$ROOT/levels/modes" -name '*.level.json' -printf '%f\n' |
  sed 's/\.level\.json$//' | sort)
play() {
  local name="$1"
  "$VANTU" --headless --data-dir "$OUT/data-$name" --start "level:$name" --bot \
    --report "$OUT/$name.json" > "$OUT/$name.log" 2>&1 || true
  rm -rf "$OUT/data-$name"
}
export -f play
export VANTU OUT
printf '%s\n' "${names[@]}" | xargs -P 3 -I{} bash -c 'play "$@"' _ {}

python3 - "$OUT" "${names[@]}" <<'EOF'
import json, os, re, statistics, sys
out, names = sys.argv[1], sys.argv[2:]
families = {}
for name in names:
    family = re.sub(r'_\d{3}_v(\d\d)$', r' v\1', name)
    try:
        bot = json.load(open(os.path.join(out, name + '.json'))).get('bot') or {}
    except (OSError, ValueError):
        bot = {}
    families.setdefault(family, []).append((name, bot))
print('| family | count | finished | median s | worst s | falls |')
print('|---|---|---|---|---|---|')
for family, runs in families.items():
    done = [b for _, b in runs if b.get('finished')]
    times = [b['time'] / 1000 for b in done]
    falls = sum(b.get('falls', 0) for _, b in runs)
    median = '%.1f' % statistics.median(times) if times else '-'
    worst = '%.1f' % max(times) if times else '-'
    print('| %s | %d | %d | %s | %s | %d |' % (family, len(runs), len(done), median, worst, falls))
    for name, b in runs:
        if not b.get('finished'):
            print('|   not finished: %s | | | | | %s |' % (name, b.get('falls', '?')))
print()
for family, runs in families.items():
    if family.startswith('race v'):
        print('race times: ' + ', '.join('%s %.1f s' % (n, b.get('time', 0) / 1000) for n, b in runs))
EOF
