#!/usr/bin/env bash
# Runs one libFuzzer target (or all of them, one after another) for a while with a few workers, then
# sums up what each did.
# Usage: scripts/fuzz.sh TARGET|all SECONDS [WORKERS]   (TARGET is a fuzz/<TARGET>.cpp; WORKERS default 2)
#
# The target is built with the fuzz preset (every library instrumented). It fuzzes a copy of
# fuzz/corpus/TARGET under build/fuzz-work/TARGET/, so the committed corpus changes only when you copy
# an input back by hand (a crash's input goes into fuzz/corpus/TARGET/ once it is fixed). Crash,
# leak, timeout and out-of-memory inputs land in build/fuzz-work/TARGET/findings/; the workers' logs
# in build/fuzz-work/TARGET/logs/. Exit status 1 when anything was found (by any target, with all).
set -euo pipefail
cd "$(dirname "$0")/.."

targets() { (cd fuzz && ls ./*.cpp | sed 's|^\./||; s|\.cpp$||' | grep -v '^corpus_runner$'); }

usage() {
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS [WORKERS]" >&2
  echo "targets: $(targets | tr '\n' ' ')" >&2
  exit 2
}
[[ $# -ge 2 && $# -le 3 ]] || usage
target=$1
seconds=$2
workers=${3:-2}
[[ "$target" == all || ("$target" =~ ^[a-z0-9_]+$ && -f "fuzz/$target.cpp" && "$target" != corpus_runner) ]] || usage
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage
[[ "$workers" =~ ^[1-9][0-9]?$ ]] || usage

cmake --preset fuzz >/dev/null
root=$(pwd)

# Fuzzes one target; prints its summary and returns 1 when it found anything.
fuzz_one() {
  local target=$1
  cmake --build --preset fuzz --target "fuzz_$target" >/dev/null
  local binary="$root/build/fuzz/fuzz/fuzz_$target"
  local work="$root/build/fuzz-work/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/findings" "$work/logs"
  cp "fuzz/corpus/$target/"* "$work/corpus/"
  local seeds
  seeds=$(find "$work/corpus" -type f | wc -l)

  echo "fuzzing $target for $seconds s with $workers workers (corpus copy in $work/corpus)"
  # -jobs=N with -workers=N: N processes side by side, each for the whole time, sharing the corpus folder.
  (cd "$work/logs" && "$binary" -jobs="$workers" -workers="$workers" -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" "$work/corpus" >/dev/null 2>&1) || true

  local executions=0 runs log
  for log in "$work"/logs/fuzz-*.log; do
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' | tail -1)
    executions=$((executions + ${runs:-0}))
  done
  # The edges the grown corpus reaches, measured by running it once.
  local edges inputs findings
  edges=$("$binary" -runs=0 "$work/corpus" 2>&1 | grep -o 'INITED cov: [0-9]*' | awk '{print $3}' | tail -1)
  inputs=$(find "$work/corpus" -type f | wc -l)
  findings=$(find "$work/findings" -type f | sort)

  echo "$target: $executions executions in $seconds s by $workers workers ($((executions / seconds)) a second);" \
    "$edges edges reached; corpus $seeds -> $inputs inputs"
  if [[ -n "$findings" ]]; then
    echo "findings (replay one with: $binary FILE):"
    echo "$findings" | sed 's/^/  /'
    return 1
  fi
  echo "no findings"
}

if [[ "$target" != all ]]; then
  fuzz_one "$target"
  exit $?
fi
found=0
for each in $(targets); do
  fuzz_one "$each" || found=1
done
exit $found
