#!/usr/bin/env bash
# Draws docs/levels/: the campaign's 80 objects top-down, 20 to a contact sheet in the order the
# chain meets them (levels 1 to 83 with the bonus objects where they play, then the hardcore start
# piece and the nine hard levels), and one sheet of the "Tiled" pool's sections, row by row of
# the old levels' table; README.md indexes every tile. Each tile is `vantu-levelbake --picture`
# of the object's authoring file, baked into a scratch folder (the build's content is left alone).
# Needs a built build/<preset> and ImageMagick (apt-get install imagemagick). Run from anywhere:
#     scripts/level_contact_sheets.sh [build folder]
# MODES_ONLY=1 redraws only the side modes' sheets and keeps the campaign's as they are.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${1:-$ROOT/build/default}"
BAKE="$BUILD/app/tools/levelbake/vantu-levelbake"
OUT="$ROOT/docs/levels"
# The real ImageMagick, ahead of any stand-in earlier on the path.
CONVERT="$(command -v convert-im6.q16 || command -v magick || command -v convert)"
[ -x "$BAKE" ] || { echo "no $BAKE: build first" >&2; exit 1; }
"$CONVERT" -version > /dev/null 2>&1 || { echo "ImageMagick is missing: apt-get install imagemagick" >&2; exit 1; }

SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
TILE_W=384
TILE_H=216
COLUMNS=5

# The campaign objects in play order: a bonus level is where its number plays. The game's rule
# is read from its header, so the sheets follow it.
BONUS_EVERY="$(sed -n 's/.*int32_t BONUS_EVERY = \([0-9]*\);.*/\1/p' "$ROOT/src/level/LevelManager.h")"
[ -n "$BONUS_EVERY" ] || { echo "no BONUS_EVERY in src/level/LevelManager.h" >&2; exit 1; }
campaign=()
for id in $(seq 1 83); do
  if (( id % BONUS_EVERY == 0 )); then
    (( id / BONUS_EVERY <= 7 )) && campaign+=("$(printf 'bonus_%03d_v01' $((id / BONUS_EVERY)))")
  else
    campaign+=("$(printf '%03d_v01' "$id")")
  fi
done
campaign+=("hardstart_001_v04")
for k in $(seq 1 9); do campaign+=("$(printf 'hardlevel_%03d_v01' "$k")"); done

# The pool in the order its details list it.
mapfile -t pool < <(python3 - "$ROOT/content/LevelPrefabs/000_Tiled/000_PoolDetails.asset.json" <<'EOF'
import json, sys
for s in json.load(open(sys.argv[1]))["sections"]:
    print(s["levelScenePath"].rstrip("/").rsplit("/", 1)[1])
EOF
)

authoring_file() {
  find "$ROOT/levels" -name "$1.level.json" -print -quit
}

# One labelled tile: the picture scaled down with the name under it; a grey tile for a name
# without an authoring file or whose picture failed, so the gap shows.
tile() {
  local name="$1" width="$2" height="$3" file picture="$SCRATCH/$1.png"
  file="$(authoring_file "$name")"
  if [ -n "$file" ] && "$BAKE" --out "$SCRATCH/out" --picture "$picture" "$file" > "$SCRATCH/$name.log" 2>&1; then
    "$CONVERT" "$picture" -resize "${width}x${height}!" "$SCRATCH/$name.scaled.png"
  else
    echo "no picture of $name" >&2
    "$CONVERT" -size "${width}x${height}" xc:'#555555' "$SCRATCH/$name.scaled.png"
  fi
  "$CONVERT" "$SCRATCH/$name.scaled.png" -background '#1E1E1E' -fill white -font DejaVu-Sans \
    -pointsize $((height / 11)) label:"$name" -gravity center -append \
    -bordercolor '#1E1E1E' -border 2 "$SCRATCH/$name.tile.png"
}

# Tiles in rows of `columns`, quantised so that the folder stays small.
sheet() {
  local out="$1" columns="$2"; shift 2
  local rows=() row=() i=0
  for name in "$@"; do
    row+=("$SCRATCH/$name.tile.png")
    if (( ${#row[@]} == columns )); then
      "$CONVERT" "${row[@]}" +append "$SCRATCH/row$i.png"; rows+=("$SCRATCH/row$i.png"); row=(); i=$((i + 1))
    fi
  done
  if (( ${#row[@]} > 0 )); then
    "$CONVERT" "${row[@]}" -background '#1E1E1E' +append "$SCRATCH/row$i.png"; rows+=("$SCRATCH/row$i.png")
  fi
  "$CONVERT" "${rows[@]}" -background '#1E1E1E' -gravity west -append -colors 128 -strip "PNG8:$out"
}

mkdir -p "$OUT"
MODES_ONLY="${MODES_ONLY:-0}"
if [ "$MODES_ONLY" = 1 ]; then rm -f "$OUT"/modes_*.png; else rm -f "$OUT"/*.png; fi
index="$SCRATCH/index.md"
{
  echo "# Level contact sheets"
  echo
  echo "Every campaign object drawn from above by \`vantu-levelbake --picture\` (north, the world's +z,"
  echo "up), 20 to a sheet in the order the chain meets them, and the \"Tiled\" pool's sections on one"
  echo "sheet in the order of \`000_PoolDetails\` (the old levels' table, row by row). Drawn by"
  echo "\`scripts/level_contact_sheets.sh\`; rerun it after the recipes change."
  echo
} > "$index"
for (( first = 0; first < ${#campaign[@]}; first += 20 )); do
  part=("${campaign[@]:first:20}")
  number=$((first / 20 + 1))
  if [ "$MODES_ONLY" != 1 ]; then
    for name in "${part[@]}"; do tile "$name" $TILE_W $TILE_H; done
    sheet "$OUT/campaign_$number.png" $COLUMNS "${part[@]}"
  fi
  {
    echo "## [campaign_$number.png](campaign_$number.png)"
    echo
    echo "Rows of $COLUMNS, left to right: $(IFS=,; echo "${part[*]}" | sed 's/,/, /g')."
    echo
  } >> "$index"
done
pool_columns=14
if [ "$MODES_ONLY" != 1 ]; then
  for name in "${pool[@]}"; do tile "$name" 192 108; done
  sheet "$OUT/pool_tiled.png" $pool_columns "${pool[@]}"
fi
{
  echo "## [pool_tiled.png](pool_tiled.png)"
  echo
  echo "Rows of $pool_columns, left to right: $(IFS=,; echo "${pool[*]}" | sed 's/,/, /g')."
} >> "$index"
# The side modes' courses: one sheet per family or pool, in number order.
modes=("race:race_*_v01" "Bananas:Bananas_*_v01" "newbonus:newbonus_*_v01" "dif01:dif01_*_v01"
       "dif02:dif02_*_v01" "dif03:dif03_*_v01" "dif04:dif04_*_v01" "dif05:dif05_*_v01"
       "races:races0_*_v01 races_*_v02")
{
  echo
  echo "## The side modes"
  echo
  echo "Each family or pool of the modes' courses (\`levels/recipes/modes/\`, written by"
  echo "\`scripts/mode_recipes.py\`) on a sheet of its own, in number order; the tournament's"
  echo "training copies (version 1) are the same courses as its version 2 and are left out."
} >> "$index"
for entry in "${modes[@]}"; do
  family="${entry%%:*}"
  names=()
  for pattern in ${entry#*:}; do
    while IFS= read -r file; do names+=("$(basename "$file" .level.json)"); done \
      < <(find "$ROOT/levels/modes" -name "$pattern.level.json" | sort)
  done
  columns=$(( ${#names[@]} > 10 ? 8 : 4 ))
  for name in "${names[@]}"; do tile "$name" 240 135; done
  sheet "$OUT/modes_$family.png" $columns "${names[@]}"
  {
    echo
    echo "## [modes_$family.png](modes_$family.png)"
    echo
    echo "Rows of $columns, left to right: $(IFS=,; echo "${names[*]}" | sed 's/,/, /g')."
  } >> "$index"
done
cp "$index" "$OUT/README.md"
du -sh "$OUT"
