#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour sanitizers) and
# runs each from its committed seeds for SECONDS (default 180), then prints the executions
# and crashes of each. A crash, a broken promise or a hang fails the run; its input is kept in
# build/fuzz/crashes/. Inputs that found something new go to build/fuzz/corpus/ (they are
# not committed: the seeds in fuzz/corpus/ stay small).
# Usage: tools/fuzz.sh [--ci] [SECONDS] [TARGET...]   (targets: record script skin_table
#        text_table base64 scene bundle svg_size replies; default all). --ci builds the
#        fuzz-ci preset (unoptimised, so it builds in half the time) for CI's short runs.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=fuzz
if [ "${1:-}" = --ci ]; then
  preset=fuzz-ci
  shift
fi
seconds=${1:-180}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(record script skin_table text_table base64 scene bundle svg_size replies)

tools/setup.sh fuzz
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${JOBS:-$(nproc)}"
out=build/$preset

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p "$out/crashes" "$out/logs"
failed=0
report=()
for target in "${targets[@]}"; do
  corpus=$out/corpus/$target
  mkdir -p "$corpus"
  log=$out/logs/$target.txt
  status=0
  # New inputs land in the first folder; the committed seeds are only read.
  "$out/fuzz/fuzz_$target" "$corpus" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=20 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/crashes/$target-" > "$log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  crashes=0
  if [ "$status" -ne 0 ]; then
    crashes=1
    failed=$((failed + 1))
    echo "fuzz_$target failed; the end of $log:"
    tail -30 "$log"
  fi
  report+=("$(printf '%-12s %12s execs  %d crashes' "$target" "${execs:-?}" "$crashes")")
done
printf '%s\n' "${report[@]}"
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
