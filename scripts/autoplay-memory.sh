#!/usr/bin/env bash
# The memory a long session costs: `lumora --headless --autoplay 200` from a fresh data folder, and
# the process's peak resident memory (VmHWM) after level 20 and after level 200. The bar: the second
# within 2 MB of the first. Prints both and the difference; exit status 1 when the bar is missed.
#
#   scripts/autoplay-memory.sh [LEVELS]        (default 200; the first figure is always after level 20)
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-200}
(( levels >= 20 )) || { echo "autoplay-memory: LEVELS must be 20 or more" >&2; exit 2; }

cmake --preset release >/dev/null
cmake --build --preset release -j "${LUMORA_JOBS:-6}" --target lumora >/dev/null
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

start=$(date +%s.%N)
build/release/src/lumora --headless --autoplay "$levels" --data-dir "$data" >"$data/lines.jsonl"
end=$(date +%s.%N)
python3 - "$data/lines.jsonl" "$levels" "$start" "$end" <<'PY'
import json, sys
lines = [json.loads(line) for line in open(sys.argv[1])]
levels = int(sys.argv[2])
early, late = lines[19]["peak_kb"], lines[levels - 1]["peak_kb"]
seconds = float(sys.argv[4]) - float(sys.argv[3])
print(f"{len(lines)} levels solved in {seconds:.1f} s ({lines[-1]['frame']} frames)")
print(f"peak memory (VmHWM) after level 20: {early} kB, after level {levels}: {late} kB, "
      f"difference {late - early} kB (bar 2048 kB)")
sys.exit(0 if late - early <= 2048 else 1)
PY
