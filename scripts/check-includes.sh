#!/usr/bin/env bash
# The include gate of the layers, for what the build's include roots cannot stop (the system
# include folder is on every target's path): under src/, only the backends in platform/ include
# SDL, only the preferences' database includes SQLite, and no file reaches a header through "../"
# (which would step around its layer's include root). Prints each offending line as FILE:LINE: why
# and exits 1 when there is one.
#
#   scripts/check-includes.sh [--root DIR]   (DIR: a tree laid out like the repository; default: this one)
set -euo pipefail
cd "$(dirname "$0")/.."
root=.
if [[ "${1:-}" == "--root" ]]; then
  root=$2
fi

status=0
report() {  # FILE LINE WHY
  echo "$1:$2: $3"
  status=1
}
while IFS= read -r -d '' file; do
  rel=${file#"$root"/}
  while IFS=: read -r line text; do
    case "$text" in
      *'#include "../'*)
        report "$rel" "$line" 'includes through "../": include by the path from src/, as its layer sees it' ;;
      *'#include <SDL'*)
        [[ "$rel" == src/platform/* ]] ||
          report "$rel" "$line" "includes SDL outside src/platform/: reach the platform through its interfaces" ;;
      *'#include <sqlite3.h>'*)
        [[ "$rel" == src/engine/prefs/preferences_database.* ]] ||
          report "$rel" "$line" "includes SQLite outside the preferences' database" ;;
    esac
  done < <(grep -nE '#include ("\.\./|<SDL|<sqlite3\.h>)' "$file" || true)
done < <(find "$root/src" -type f \( -name '*.cpp' -o -name '*.hpp' \) -print0)
exit $status
