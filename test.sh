#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: release, then ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

jobs=$(nproc)
for preset in release asan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: test"
  ctest --preset "$preset" -j "$jobs"
done
echo "== all tests passed (release and asan)"

# --- web: the game built for the browser and tested in headless Chromium (./web.sh test) ---------
# Measured on the 15-core dev machine: from nothing about 1 min 50 s (the wasm libraries, built once
# per version into ~/.cache/lumora-web, are 50 s of it), from a fresh clone with that cache 50 s.
echo "== web: build and browser tests"
./web.sh test
echo "== web: browser tests passed"
