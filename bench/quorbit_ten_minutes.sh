#!/usr/bin/env bash
# Ten minutes of Quorbit simulated headless: steady taps, the revive declined, a restart at
# every end screen. Prints the wall time and peak memory of the run (target: under 20 s) and
# how long the frames' game logic took (target: every frame but the scene loads under 0.5 ms).
# Usage: bench/quorbit_ten_minutes.sh [path/to/vexo]   (default: build/release/vexo)
#
# With `window` first, the same ten minutes are played in a window instead (Xvfb, see
# bench/window_run.sh), at 540 x 960 and then 1080 x 1920: frame-work percentiles, frames
# over 16.7 ms, screens of pixels filled a frame, uploads, and the peak RSS after each minute
# beside LÖVE's empty project's
# (targets: no frame over 16.7 ms, a flat peak, under LÖVE's + 30 MiB at 540 x 960).
# Usage: bench/quorbit_ten_minutes.sh window [path/to/vexo]   (about 21 minutes)
set -euo pipefail
if [[ ${1:-} == window ]]; then
  here=$(cd "$(dirname "$0")" && pwd)
  export VEXO=${2:-build/release/vexo}
  for size in 540x960 1080x1920; do "$here/window_run.sh" play "$size" 600 1; done
  exit 0
fi
vexo=${1:-build/release/vexo}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo "wait 1.5"
  echo "click Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit"
  echo "wait 2"
  for _ in $(seq 270); do
    for _ in $(seq 20); do echo "tap 540 500"; echo "wait 0.1"; done
    echo "click-if Canvas/UI/reviveui(Clone)/Thanks"
    echo "click-if Canvas/UI/endui(Clone)/Restart"
    echo "wait 0.2"
  done
} > "$work/taps.txt"
/usr/bin/time -f "10 minutes of play: %e s wall, %M KB peak memory" \
  "$vexo" --headless --data-dir "$work/data" --script "$work/taps.txt" --seconds 600 --trace "$work/trace.jsonl" \
  --frame-times > /dev/null 2> "$work/err.txt" || { cat "$work/err.txt"; exit 1; }
grep -E '^(10 minutes|frame times|  [0-9]+ play frames)' "$work/err.txt"
echo "end screens: $(grep -c '"name":"EndUI","shown":true' "$work/trace.jsonl"), strikes: $(grep -c '"clip":"strike' "$work/trace.jsonl")"
