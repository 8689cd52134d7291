#!/usr/bin/env bash
# Installs what the web build needs that is missing: the desktop build's packages (scripts/deps.sh),
# Debian's emscripten, Chromium for the browser tests, dpkg-dev and tcl (unpacking Debian's source
# packages and generating SQLite's amalgamation), and Node.js with npm where there is none.
# With --npm it also installs the browser tests' npm packages (tests/web) when they are missing or
# older than their lock file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"

"$web_root/scripts/deps.sh"

packages=(emscripten chromium dpkg-dev tcl xz-utils fonttools)
# A machine may have a Node.js of its own (not Debian's); that one is kept.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  web_say "installing missing packages: ${missing[*]}"
  if [[ $(id -u) -eq 0 ]]; then
    as_root=()
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    web_fail "packages missing (${missing[*]}) and neither root nor sudo is available"
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

if [[ "${1:-}" == "--npm" ]]; then
  tests="$web_root/tests/web"
  installed="$tests/node_modules/.package-lock.json"
  if [[ ! -f "$installed" || "$tests/package-lock.json" -nt "$installed" ]]; then
    web_say "installing the browser tests' npm packages (tests/web)"
    # No browser download: the tests drive the system's Chromium.
    (cd "$tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error >/dev/null)
  fi
fi
