#!/usr/bin/env bash
# Timed runs in a real window (Xvfb, Mesa's software OpenGL) beside LÖVE 11, in pairs, with
# medians. Each figure is the app's own: CPU seconds (user + system, GL threads included),
# peak RSS, wall time; the game's runs also print its frame-work percentiles, the screens of
# pixels each frame fills (clears and drawn items: overdraw) and uploads.
#
#   bench/window_run.sh play WxH SECONDS [RUNS]  Quorbit play: steady taps, revive declined,
#                                                 a restart at every end screen; prints the
#                                                 peak RSS after each minute, beside LÖVE's
#                                                 empty project's
#   bench/window_run.sh home WxH SECONDS [RUNS]  the home screen idling, beside LÖVE drawing
#                                                 as many sprites of the same size
#   bench/window_run.sh start WxH [RUNS]          launch to the first home frame presented,
#                                                 beside LÖVE's empty project's first frame
#                                                 and a bare SDL window's (vexo_empty_window)
# VEXO (default build/release/vexo) picks the binary; the bare window sits beside it. Needs
# xvfb and love (measuring only).
set -euo pipefail
mode=${1:?mode: play, home or start}
size=${2:-540x960}
width=${size%x*} height=${size#*x}
if [[ $mode == start ]]; then seconds=0.5 runs=${3:-5}; else seconds=${3:?seconds}; runs=${4:-3}; fi
vexo=${VEXO:-build/release/vexo}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
display=:$((90 + RANDOM % 800))
Xvfb "$display" -screen 0 "$((width + 100))x$((height + 100))x24" -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
# Sound on SDL's dummy driver unless asked otherwise: SDL_AUDIODRIVER= (empty) lets each app
# open the machine's sound as a player's would (with no card, SDL takes a while to find none).
export DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER-dummy}
sleep 1

# Home idling draws this many sprites (the home screen's own count) at this size.
home_sprites=47 home_sprite_pixels=$((width * 120 / 1080))

taps() {
  local sx=$((width / 2)) sy=$((height * 250 / 960)) repeats=$((seconds / 2 + 1))
  echo "wait 1.5"
  echo "click Canvas/UI/startui(Clone)/Scroll/Viewport/Content/quorbit"
  echo "wait 2"
  for _ in $(seq "$repeats"); do
    for _ in $(seq 20); do echo "tap $sx $sy"; echo "wait 0.1"; done
    echo "click-if Canvas/UI/reviveui(Clone)/Thanks"
    echo "click-if Canvas/UI/endui(Clone)/Restart"
    echo "wait 0.2"
  done
}

# Prints "cpu_seconds peak_kib wall_seconds first_frame_seconds" of one command, its stderr
# kept in $work/err. The first frame counts from the exec, on the clock SDL reads. While it
# runs, its peak RSS so far (KiB) is appended to $work/peaks once a minute.
measure() {
  /usr/bin/time -f "%U %S %M %e" -o "$work/time" python3 -c '
import os, sys, time
print(repr(time.clock_gettime(time.CLOCK_MONOTONIC_RAW)), file=open(sys.argv[1], "w"))
os.execvp(sys.argv[2], sys.argv[2:])' "$work/launch" "$@" > /dev/null 2> "$work/err" &
  local timer=$! child="" waited=0
  : > "$work/peaks"
  while kill -0 "$timer" 2>/dev/null; do
    sleep 1
    [[ -n $child ]] || child=$(pgrep -P "$timer" | head -1 || true)
    if (( ++waited % 60 == 0 )) && [[ -n $child ]]; then
      awk '/^VmHWM/ {print $2}' "/proc/$child/status" 2>/dev/null >> "$work/peaks" || true
    fi
  done
  wait "$timer" || true
  read -r user sys rss wall < "$work/time"
  local shown first=0
  shown=$(grep -o 'presented at [0-9.]*' "$work/err" | head -1 | awk '{print $3}')
  [[ -n $shown ]] && first=$(echo "$shown - $(cat "$work/launch")" | bc)
  echo "$(echo "$user + $sys" | bc) $rss $wall $first"
}

vexo_run() {
  local args=(--size "$size" --data-dir "$work/data-$1")
  case $mode in
    play) taps > "$work/taps.txt"; args+=(--script "$work/taps.txt" --seconds "$seconds") ;;
    home) args+=(--seconds "$seconds") ;;
    start) args+=(--seconds "$seconds") ;;
  esac
  measure "$vexo" "${args[@]}"
  grep -o 'frame work:.*' "$work/err" >> "$work/frames" || true
  if [[ -s $work/peaks ]]; then
    echo "peak RSS after each minute (MiB): $(awk '{printf "%s%d", (NR > 1 ? " " : ""), $1 / 1024}' "$work/peaks")" >> "$work/frames"
  fi
}

# Play is measured beside LÖVE's empty project, for its memory: a few seconds show its peak.
peer_run() {
  local count=0 pixels=64 for=$seconds
  [[ $mode == home ]] && count=$home_sprites pixels=$home_sprite_pixels
  [[ $mode == play ]] && for=5
  PEER_WIDTH=$width PEER_HEIGHT=$height measure love "$here/love" "$count" "$pixels" "$for"
}

bare_run() {
  PEER_WIDTH=$width PEER_HEIGHT=$height measure "$(dirname "$vexo")/vexo_empty_window" "$seconds"
}

median() { sort -g | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

for i in $(seq "$runs"); do
  rm -rf "$work/data-$i"
  vexo_run "$i" >> "$work/vexo"
  peer_run >> "$work/peer"
  [[ $mode == start ]] && bare_run >> "$work/bare"
done

echo "$mode at $size, $runs paired runs (medians):"
ratio() { echo "scale=2; $1 / $2" | bc; }
column() { awk "{print \$$2}" "$work/$1" | median; }
vcpu=$(column vexo 1) vrss=$(column vexo 2) vwall=$(column vexo 3)
vfirst=$(column vexo 4)
echo "  vexo: cpu $vcpu s, peak $((vrss / 1024)) MiB, wall $vwall s, first frame $vfirst s"
if [[ $mode == play ]]; then
  prss=$(column peer 2)
  echo "  LÖVE's empty project: peak $((prss / 1024)) MiB; vexo's peak is $(((vrss - prss) / 1024)) MiB above it"
elif [[ -s $work/peer ]]; then
  pcpu=$(column peer 1) prss=$(column peer 2) pwall=$(column peer 3) pfirst=$(column peer 4)
  echo "  LÖVE: cpu $pcpu s, peak $((prss / 1024)) MiB, wall $pwall s, first frame $pfirst s"
  echo "  vexo/LÖVE: cpu $(ratio "$vcpu" "$pcpu"), peak $(ratio "$vrss" "$prss"), first frame $(ratio "$vfirst" "$pfirst")"
fi
if [[ -s $work/bare ]]; then
  bfirst=$(column bare 4)
  echo "  bare SDL window: first frame $bfirst s; vexo/bare: $(ratio "$vfirst" "$bfirst")"
fi
sed 's/^/  /' "$work/frames"
