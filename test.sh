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

# --- web: the game built for the browser and tested in headless Chromium (./web.sh test) ---------
# Measured on the 15-core dev machine: from nothing about 1 min 50 s (the wasm libraries, built once
# per version into ~/.cache/lumora-web, are 50 s of it), from a fresh clone with that cache 50 s.
echo "== web: build and browser tests"
./web.sh test
echo "== all tests passed: release, asan, the fuzz build over its corpora, and the web build in a browser"
