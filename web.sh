#!/usr/bin/env bash
# The game in a browser. Installs what is missing (Debian 12), builds the wasm libraries from Debian's
# source packages (once per version, cached in ~/.cache/lumora-web), builds the game for the web
# (the web preset) and then:
#   ./web.sh [PORT]    serves the page on 127.0.0.1, port 8765 unless given; Ctrl-C stops it. The
#                      browser keeps the game's data per address, so the same port finds it again.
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
# The prefix it prints, not the cache's "current" link, which another work tree's build may move
# to its own libraries in the middle of this one.
deps=$(scripts/web/build-libs.sh)

# CMake takes a changed toolchain file (the compiler's flags) or another library cache only on a
# fresh configure.
fresh=()
cache=build/web/CMakeCache.txt
if [[ -f "$cache" ]]; then
  if [[ cmake/WebToolchain.cmake -nt "$cache" ]] || ! grep -qxF "LUMORA_WEB_DEPS:PATH=$deps" "$cache"; then
    fresh=(--fresh)
  fi
fi
cmake --preset web "${fresh[@]}" -DLUMORA_WEB_DEPS:PATH="$deps" >/dev/null
cmake --build --preset web -j "$(web_jobs)"
page=build/web/src

case "$command" in
  serve) exec node scripts/web/serve.mjs "$page" "${1:-8765}" ;;
  test) cd tests/web && LUMORA_WEB_PAGE="$web_root/$page" exec node --test --test-concurrency=1 ;;
  measure) exec node scripts/web/measure.mjs "$page" build/web/bench/bench_board_move.js ;;
  build) web_say "built $page (index.html, lumora-web.js, .wasm, .data)" ;;
esac
