#!/usr/bin/env bash
# The game in a browser. Installs what is missing (Debian 12), builds the wasm libraries from Debian's
# source packages (once per version, cached in ~/.cache/lumora-web), builds the game for the web
# (the web preset) and then:
#   ./web.sh [PORT]    serves the page on 127.0.0.1 (a free port unless given); Ctrl-C stops it
#   ./web.sh test      runs the browser tests (headless Chromium, the page on 127.0.0.1)
#   ./web.sh measure   prints the web build's figures: sizes, first frame, a pointer move
#   ./web.sh build     only builds
# A second run is fast: only what changed is built again.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/web/common.sh
export LUMORA_WEB_CACHE="$web_cache"

command="${1:-serve}"
case "$command" in
  serve | test | measure | build) shift || true ;;
  [0-9]*) command=serve ;;
  -h | --help)
    sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'
    exit 0
    ;;
  *) web_fail "unknown command '$command' (try ./web.sh --help)" ;;
esac

if [[ "$command" == test || "$command" == measure ]]; then
  scripts/web/deps.sh --npm
else
  scripts/web/deps.sh
fi
scripts/web/build-libs.sh >/dev/null

# A changed toolchain file changes the compiler flags, which CMake takes only on a fresh configure.
fresh=()
if [[ -f build/web/CMakeCache.txt && cmake/WebToolchain.cmake -nt build/web/CMakeCache.txt ]]; then
  fresh=(--fresh)
fi
cmake --preset web "${fresh[@]}" >/dev/null
cmake --build --preset web -j "$(web_jobs)"
page=build/web/src

case "$command" in
  serve) exec node scripts/web/serve.mjs "$page" "${1:-0}" ;;
  test) cd tests/web && LUMORA_WEB_PAGE="$web_root/$page" exec node --test --test-concurrency=1 ;;
  measure) exec node scripts/web/measure.mjs "$page" build/web/bench/bench_board_move.js ;;
  build) web_say "built $page (index.html, lumora-web.js, .wasm, .data)" ;;
esac
