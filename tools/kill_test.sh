#!/usr/bin/env bash
# The full crash-safety run: kills the app a thousand times while it saves and checks the
# record after every kill (CI runs 30). Usage: tools/kill_test.sh [kills] (after tools/test.sh).
# VEXO_KILL_SEED=N replays the kill moments of an earlier run.
set -euo pipefail
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VEXO_KILLS="${1:-1000}"
exec build/debug/tests/vexo_scenario_tests --gtest_filter='CrashSafety.*'
