#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: release, then ASan+UBSan. After the
# release build the style gate runs (clang-format on everything, clang-tidy on what changed). Last, the
# fuzz build (clang, everything instrumented) is built and each fuzz target runs over its corpus once;
# scripts/fuzz.sh does the long runs, which CI does not.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

jobs=${LUMORA_JOBS:-$(nproc)}  # LUMORA_JOBS=6 on a shared machine
for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if [[ "$preset" == release ]]; then
    scripts/check-style.sh build/release
  fi
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done
echo "== fuzz: configure and build"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
echo "== fuzz: each target over its corpus"
ctest --preset fuzz -j "$jobs"
echo "== all tests passed (release and asan); the fuzz build builds and replays its corpora"
