#!/usr/bin/env bash
# Builds and runs the fuzz programs of this folder (preset "fuzz": clang with libFuzzer and the
# sanitizers, in build/fuzz).
#   tests/fuzz/run.sh --build [--game]             configure and build them (--game: also the
#                                                  programs that link the whole game)
#   tests/fuzz/run.sh [--fresh] NAME SECONDS [ARG...]  run fuzz_NAME for SECONDS
# A run starts from the committed seeds in corpus/NAME plus what earlier runs found, kept in
# build/fuzz/found/NAME (--fresh: a throw-away folder instead, as the short test runs do). Inputs
# that crash land in build/fuzz/crashes/ with the fuzzer's report on stderr; ARGs go to libFuzzer
# (for example -jobs=4 -workers=4). To replay a crash, run the program on its file.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$root/build/fuzz

if [ "${1:-}" = --build ]; then
  extra=()
  if [ "${CI:-}" = true ]; then extra+=(-DVANTU_WERROR=ON); fi
  targets=(--target vantu_fuzzers)
  if [ "${2:-}" = --game ]; then targets+=(vantu_fuzzers_game); fi
  cd "$root"
  cmake --preset fuzz "${extra[@]}" > /dev/null
  exec cmake --build --preset fuzz -j "$(nproc)" "${targets[@]}"
fi

fresh=0
if [ "${1:-}" = --fresh ]; then
  fresh=1
  shift
fi
if [ $# -lt 2 ]; then
  echo "usage: $0 --build | [--fresh] NAME SECONDS [libFuzzer arguments]" >&2
  exit 2
fi
name=$1
seconds=$2
shift 2
program=$build/tests/fuzz/fuzz_$name
if [ ! -x "$program" ]; then
  echo "$program is not built: run $0 --build first" >&2
  exit 2
fi
if [ $fresh = 1 ]; then
  found=$(mktemp -d)
  trap 'rm -rf "$found"' EXIT
else
  found=$build/found/$name
  mkdir -p "$found"
fi
crashes=$build/crashes
mkdir -p "$crashes"
# The programs' scratch files (the settings and stores they read) sit in memory where possible:
# the code under test syncs what it writes.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536
  -print_final_stats=1 -artifact_prefix="$crashes/$name-")
if [ -f "$here/$name.dict" ]; then options+=(-dict="$here/$name.dict"); fi
# Not exec: the trap removes a fresh folder afterwards.
"$program" "${options[@]}" "$@" "$found" "$here/corpus/$name"
