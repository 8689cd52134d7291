#!/usr/bin/env bash
# The save file under a long rain of kills: the e2e kill test (tests/e2e/save_kill_test.cpp) with
# many more loops than the test suite runs. Each loop starts the game over the same data folder,
# lets it play and save, and kills it with SIGKILL at a random moment; after every kill save.json
# must parse and hold every level a finished write held.
#
#   scripts/save-kill-soak.sh [LOOPS] [PRESET]        (default 5000 loops, release; asan works too)
set -euo pipefail
cd "$(dirname "$0")/.."
loops=${1:-5000}
preset=${2:-release}

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${LUMORA_JOBS:-6}" --target test_e2e >/dev/null
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
LUMORA_KILL_LOOPS=$loops "build/$preset/tests/test_e2e" --gtest_filter='SaveKillTest.*' >"$log" 2>&1 || status=$?
# The summary line, and on a failure what the test said about it.
grep -E 'kills in|Failure|loop [0-9]+|^\[  (PASSED|FAILED)' "$log" || true
exit "$status"
