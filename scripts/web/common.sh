# Shared by the web build's scripts (sourced, not run): where the cache lives, which Debian source
# packages the wasm libraries come from, and the environment Debian's emscripten needs.

web_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Everything built from Debian's sources lives outside the work tree, keyed by versions, so every
# work tree and every CI clone on this machine shares one copy.
web_cache="${LUMORA_WEB_CACHE:-${XDG_CACHE_HOME:-${HOME:-/tmp}/.cache}/lumora-web}"

# Source packages of the wasm libraries. The game synthesises its sounds, so the mixer needs no
# codecs; freetype is SDL_ttf's renderer; fmtlib and benchmark are what the shared code and the
# node benchmark link.
web_source_packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype sqlite3 fmtlib benchmark)

# Debian's emscripten finds its own node modules (acorn) only through NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

web_jobs() {
  local cores
  cores=$(nproc 2>/dev/null || echo 2)
  echo "${LUMORA_WEB_JOBS:-$cores}"
}

web_say() { echo "== web: $*" >&2; }
web_fail() {
  echo "web: error: $*" >&2
  exit 1
}
