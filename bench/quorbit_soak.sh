#!/usr/bin/env bash
# An hour of Quorbit simulated headless: steady taps, the revive declined, a restart at every
# end screen. At the start of play and after each ten minutes of game time it prints the live
# scene objects (the script's `dump`), the process's resident memory and the wall time that
# ten minutes took. With nothing piling up, objects and memory stay flat and each ten minutes
# costs the same. Not part of CI (it takes seconds, but its figures are for reading).
# Usage: bench/quorbit_soak.sh [path/to/vexo] [BLOCKS]   (default build/release/vexo, 6 blocks)
set -euo pipefail
vexo=${1:-build/release/vexo}
blocks=${2:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "wait 1.5"
  echo "click Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit"
  echo "wait 2"
  echo "dump soak-0"
  for block in $(seq "$blocks"); do
    # 272 rounds of 2.2 s and 1.6 s more: ten minutes exactly.
    for _ in $(seq 272); do
      for _ in $(seq 20); do echo "tap 540 500"; echo "wait 0.1"; done
      echo "click-if Canvas/UI/reviveui(Clone)/Thanks"
      echo "click-if Canvas/UI/endui(Clone)/Restart"
      echo "wait 0.2"
    done
    echo "wait 1.6"
    echo "dump soak-$block"
  done
  echo "wait 60"  # a minute of game time (a blink of wall time): the last figures are read while it runs
} > "$work/taps.txt"

start=$(date +%s.%N)
"$vexo" --headless --data-dir "$work/data" --script "$work/taps.txt" --screenshot-dir "$work" \
  --trace "$work/trace.jsonl" > /dev/null 2> "$work/err.txt" &
pid=$!
printf '%-12s %9s %9s %12s %12s\n' "game time" objects "RSS MB" "wall s" "this block s"
last=$start
for block in $(seq 0 "$blocks"); do
  while [ ! -s "$work/soak-$block.json" ]; do
    if ! kill -0 "$pid" 2>/dev/null; then cat "$work/err.txt"; echo "vexo ended before block $block"; exit 1; fi
    sleep 0.005
  done
  now=$(date +%s.%N)
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  sleep 0.1  # let the dump finish before counting its entries
  objects=$(grep -o '"path":' "$work/soak-$block.json" | wc -l)
  awk -v m="$((block * 10)) min" -v o="$objects" -v r="$rss" -v n="$now" -v s="$start" -v l="$last" \
    'BEGIN { printf "%-12s %9d %9.1f %12.1f %12.1f\n", m, o, r / 1024, n - s, n - l }'
  last=$now
done
wait "$pid" || { cat "$work/err.txt"; exit 1; }
echo "end screens: $(grep -c '"name":"EndUI","shown":true' "$work/trace.jsonl"), strikes: $(grep -c '"clip":"strike' "$work/trace.jsonl")"
