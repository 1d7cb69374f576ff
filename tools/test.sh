#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the native suite, then the
# page in headless Chromium (tools/web.sh --test). Ends with the native test runner's summary.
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
ctest --preset debug -j "$(nproc)" | tee build/debug/ctest-summary.log

# The page: built with every core, packed by the packer just built. Only what comes from
# outside before anything is built (the web toolchain from apt, the libraries' source packages
# from the Debian archive) may turn it into a skip; a build or test failure fails the run.
web_status=0
VEXO_WEB_JOBS="$(nproc)" VEXO_WEB_PACKER=build/debug/vexo_bundle tools/web.sh --test || web_status=$?
if [ "$web_status" -eq 75 ]; then
  echo "=================================================================="
  echo "web test skipped: $(cat build/web/unavailable)"
  echo "=================================================================="
elif [ "$web_status" -ne 0 ]; then
  echo "The web page's build or test failed (tools/web.sh --test, status $web_status)" >&2
  exit "$web_status"
fi
grep -E "tests passed|tests failed out of" build/debug/ctest-summary.log
