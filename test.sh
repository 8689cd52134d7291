#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: release, then ASan+UBSan.
# After the release build the style gate runs (clang-format on everything, clang-tidy on what changed).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

jobs=$(nproc)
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
echo "== all tests passed (release and asan)"
