#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it (a window; headless when there is
# no display). Extra arguments go to the game, e.g. tools/play.sh --scene Gallery
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vexo -j "$(nproc)"
exec build/release/vexo "$@"
