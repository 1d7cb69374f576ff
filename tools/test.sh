#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)"
# Every fuzz target for a few seconds, so a regression in a reader of outside input shows;
# tools/fuzz.sh runs them for minutes.
tools/fuzz.sh --ci 5
# Headless runs need no display or sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset debug -j "$(nproc)"
