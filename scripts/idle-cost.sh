#!/usr/bin/env bash
# What the game costs while it sits still (on the home screen and on a board), while a path is drawn and
# while the level-complete popup opens, and how soon its first frame is on the screen, against a bare SDL
# window drawing 200 rectangles at the same 60 Hz cap (bench/idle_reference.cpp). Each program runs in a
# window (Xvfb when there is no display) for SECONDS after a short settling time (the popup for its first
# 2.5 s); the script prints the CPU share of one core, the peak resident memory and the game-to-reference
# ratios. The first frame: the median of 5 starts of each, taken in turns, the game each time on a data
# folder of its own that is still empty.
#
#   scripts/idle-cost.sh [SECONDS]        (default 10)
#
# LUMORA_BUILD_DIR=DIR measures the programs built there instead of building build/release.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
settle=2

scripts/deps.sh --with-play
build=${LUMORA_BUILD_DIR:-}
if [[ -z "$build" ]]; then
  build=build/release
  cmake --preset release >/dev/null
  cmake --build --preset release -j "${LUMORA_JOBS:-4}" --target lumora idle_reference >/dev/null
fi
game=$build/src/lumora
reference=$build/bench/idle_reference
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [[ -z "${DISPLAY:-}" ]]; then
  # A display number no other server uses (Xvfb picks it and writes it to the descriptor), so no
  # other program's windows share the screen with the ones measured.
  Xvfb -displayfd 3 -screen 0 1080x1920x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
  done
  export DISPLAY=":$(head -1 "$work/display")"
  for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
  done
fi
unset SDL_VIDEODRIVER SDL_AUDIODRIVER

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

# A finger drawing a path, a cell at a time: on level 2 (5 x 5 cells of 99 pixels from 24,273 in a
# 540 x 960 window) it presses the dot at the right end of the top row, which starts the line that runs
# along that row, and moves over the row's cells to its left end and back, which draws and retracts it.
drag() {
  local window_id=$1 until=$2
  xdotool mousemove --window "$window_id" 468 322 mousedown 1
  while (($(date +%s%N) < until)); do
    for x in 369 270 172 73 172 270 369 468; do xdotool mousemove --window "$window_id" "$x" 322; sleep 0.03; done
  done
  xdotool mouseup 1
}

# measure MODE COMMAND...: prints "cpu_percent peak_kb". With tap_first="X Y" the window is clicked
# there once it has settled, and settles again before the measurement; with tap_then="X Y" it is
# clicked there again as the measurement starts. MODE is idle (SECONDS of rest), drag (SECONDS of a
# drawn path) or popup (the 2.5 s after the tap_then click).
measure() {
  local mode=$1
  shift
  local span=$seconds
  [[ "$mode" == popup ]] && span=2.5
  "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$settle"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "idle-cost: $1 did not stay up" >&2
    exit 1
  fi
  if [[ -n "${tap_first:-}" ]]; then
    # shellcheck disable=SC2086 # "X Y" are two words
    xdotool mousemove --window "$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)" $tap_first click 1
    sleep "$settle"
  fi
  local window_id start
  window_id=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  start=$(cpu_ticks "$pid")
  if [[ -n "${tap_then:-}" ]]; then
    # shellcheck disable=SC2086 # "X Y" are two words
    xdotool mousemove --window "$window_id" $tap_then click 1
  fi
  if [[ "$mode" == drag ]]; then
    drag "$window_id" $(($(date +%s%N) + seconds * 1000000000))
  else
    sleep "$span"
  fi
  local end peak
  end=$(cpu_ticks "$pid")
  peak=$(peak_kb "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v d=$((end - start)) -v t="$ticks" -v s="$span" -v p="$peak" 'BEGIN {printf "%.1f %d\n", 100 * d / t / s, p}'
}

# first_frame_ms COMMAND...: the milliseconds from just before the start to the first frame on the screen,
# which the program reports (LUMORA_FIRST_FRAME_REPORT) in nanoseconds of the system clock.
first_frame_ms() {
  # A file of its own each time: the wait below may look before the program has opened it.
  local report
  report=$(mktemp -p "$work" first-frame.XXXXXX)
  local start=${EPOCHREALTIME/./}
  LUMORA_FIRST_FRAME_REPORT=1 "$@" >/dev/null 2>"$report" &
  local pid=$!
  for _ in $(seq 500); do
    grep -q '^first frame on screen ' "$report" && break
    sleep 0.02
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v start="$start" '/^first frame on screen / {printf "%.1f\n", ($5 / 1000 - start) / 1000; found = 1; exit}
    END {if (!found) print "-"}' "$report"
}
median() { sort -g | awk '{v[NR] = $1} END {print (NR ? v[int((NR + 1) / 2)] : "-")}'; }

# The game as a returning player sees it: one level solved before (so the first level's guiding hand,
# which moves, is behind them), which starts on the home screen with its rank badge; PLAY there (its
# centre at 540x960) leads into level 2, a 5 x 5 board.
for folder in home board drag popup; do "$game" --headless --autoplay 1 --data-dir "$work/$folder" >/dev/null; done
# The popup's folder has level 2 drawn whole but not yet reported solved: a tap on cell (0, 3), beside an
# end point of its line, ends a gesture that leaves the board full, and the game reports the solve.
level2='[[0,4,0,3,0,2,0,1,0,0,1,0,2,0,2,1],[1,1,1,2,2,2,3,2,3,1],[1,3,2,3,3,3],[1,4,2,4,3,4,4,4,4,3],[3,0,4,0,4,1,4,2]]'
sed -i "s/\"level_save_datas\":\[\]/\"level_save_datas\":[{\"placed_line_segments\":$level2,\"num_moves\":5,\"hints\":[],\"id\":\"main_0002\"}]/" \
  "$work/popup/save.json"
read -r ref_cpu ref_mem < <(measure idle "$reference" --size 540x960)
read -r home_cpu home_mem < <(measure idle "$game" --size 540x960 --data-dir "$work/home")
read -r board_cpu board_mem < <(tap_first="270 566" measure idle "$game" --size 540x960 --data-dir "$work/board")
read -r ref_drag_cpu _ < <(measure drag "$reference" --size 540x960)
read -r game_drag_cpu game_drag_mem < <(tap_first="270 566" measure drag "$game" --size 540x960 --data-dir "$work/drag")
read -r popup_cpu popup_mem < <(tap_first="270 566" tap_then="369 322" measure popup "$game" --size 540x960 \
  --data-dir "$work/popup")
if ! grep -q '"last_completed_level":1' "$work/popup/save.json"; then
  echo "idle-cost: the tap on the full board did not solve level 2; the popup figures are not the popup's" >&2
fi

ref_first=()
game_first=()
for run in 1 2 3 4 5; do
  ref_first+=("$(first_frame_ms "$reference" --size 540x960)")
  game_first+=("$(first_frame_ms "$game" --size 540x960 --data-dir "$work/fresh$run")")
done
ref_first_ms=$(printf '%s\n' "${ref_first[@]}" | median)
game_first_ms=$(printf '%s\n' "${game_first[@]}" | median)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
printf '%-28s %11s %10s\n' "" "CPU (%core)" "peak (MB)"
printf '%-28s %11s %10s\n' "bare SDL window, still" "$ref_cpu" "$(mb "$ref_mem")"
printf '%-28s %11s %10s\n' "game, home screen at rest" "$home_cpu" "$(mb "$home_mem")"
printf '%-28s %11s %10s\n' "game, board at rest" "$board_cpu" "$(mb "$board_mem")"
printf '%-28s %11s\n' "bare SDL window, dragging" "$ref_drag_cpu"
printf '%-28s %11s %10s\n' "game, drawing a path" "$game_drag_cpu" "$(mb "$game_drag_mem")"
printf '%-28s %11s %10s\n' "game, popup opening (2.5 s)" "$popup_cpu" "$(mb "$popup_mem")"
echo "home at rest: game / bare = $(ratio "$home_cpu" "$ref_cpu") (bar: <= 5 % of a core and <= 0.25)"
echo "board at rest: game / bare = $(ratio "$board_cpu" "$ref_cpu") (bar: <= 5 % of a core and <= 0.25)"
echo "drawing: game / bare = $(ratio "$game_drag_cpu" "$ref_drag_cpu") (bar: <= 1.2)"
echo "popup opening: game / bare = $(ratio "$popup_cpu" "$ref_cpu") (bar: <= 1.5)"
echo "first frame on screen: bare ${ref_first_ms} ms (${ref_first[*]}), game on an empty data folder" \
  "${game_first_ms} ms (${game_first[*]}); game / bare = $(ratio "$game_first_ms" "$ref_first_ms") (bar: <= 1.0)"
over() { awk -v a="$1" -v b="$ref_mem" 'BEGIN {printf "%.1f", (a - b) / 1024}'; }
echo "peak memory: game on a board - bare = $(over "$board_mem") MB, with the popup open $(over "$popup_mem") MB (bar: <= 15 MB)"
