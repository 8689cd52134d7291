#!/usr/bin/env bash
# Installs what is missing, builds the release build and starts the game in a window.
# Without a display it says so and runs the headless demo instead. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target lumora
game=build/release/src/lumora

if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
  exec "$game" "$@"
fi
echo "No display found (DISPLAY and WAYLAND_DISPLAY are unset): running the headless demo instead."
mkdir -p build/demo
exec "$game" --headless --demo --frames 300 --screenshot build/demo/last-frame.png --data-dir build/demo/data "$@"
