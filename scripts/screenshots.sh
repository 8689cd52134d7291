#!/usr/bin/env bash
# Draws every screen of the game and its popups headless on the phones and the tablet the game is
# made for, as a player reaches them (a first start into level 1, the solve, home, the settings, the
# daily reward calendar before and after a claim, boards with the colour-blind aid on (5 x 5 and the
# largest, 14 x 14 with sixteen pairs), the out-of-hints and fill-every-cell popups, the free-play
# bundles, a pack's level list, the daily challenge and time-trial screens, a timed board, the
# time-up and the daily and weekly reward popups, the jigsaw with no piece off, four off, the last one
# flying off and the finished picture, and its waiting count-down): 1080x1920, 720x1280, 1080x2400 and
# 1536x2048, and
# 1080x1920 and 1080x2400 under a simulated notch and home bar (safe area 0,90,0,60). The run also
# checks that everything stays inside the safe screen, that nothing overlaps and that buttons are
# finger-sized; it prints the folder the PNGs went to.
# Usage: scripts/screenshots.sh [FOLDER] [BUILD_DIR]   (default: a new folder under /tmp; build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:-$(mktemp -d /tmp/lumora-screens.XXXXXX)}
build_dir=${2:-build/release}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)

if [[ ! -x "$build_dir/tests/test_e2e" ]]; then
  cmake --preset release >/dev/null
  cmake --build --preset release -j 4 --target test_e2e lumora lumora-board
fi
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy LUMORA_SCREENSHOT_DIR="$folder" \
  "$build_dir/tests/test_e2e" --gtest_filter='Phones/ScreensScreenshotTest.*' --gtest_brief=1
echo "screenshots: $folder"
ls "$folder"
