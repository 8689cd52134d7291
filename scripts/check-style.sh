#!/usr/bin/env bash
# The style gate CI runs after the release build:
#   - the include gate (scripts/check-includes.sh): SDL, SQLite and "../" includes only where the layers allow;
#   - clang-format: every tracked C++ file must already be formatted;
#   - clang-tidy: every .cpp changed since the commit named in .ci/tidy-clean (and the .cpp beside every changed
#     header) must have no findings. `--all` checks every file instead; when that passes, write the current commit
#     into .ci/tidy-clean so later runs only look at what changed after it.
# Usage: scripts/check-style.sh [--all] [BUILD_DIR]   (BUILD_DIR holds compile_commands.json; default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."

all=false
if [[ "${1:-}" == "--all" ]]; then
  all=true
  shift
fi
build_dir=${1:-build/release}

echo "== include gate"
scripts/check-includes.sh

mapfile -t sources < <(git ls-files '*.cpp' '*.hpp' | grep -v '^tests/layers/')
echo "== clang-format: ${#sources[@]} files"
if ! clang-format --dry-run --Werror "${sources[@]}" 2>/tmp/lumora-format.$$; then
  grep -E '^[^ ].*(warning|error):' /tmp/lumora-format.$$ | cut -d: -f1 | sort -u | sed 's/^/  not formatted: /'
  rm -f /tmp/lumora-format.$$
  echo "clang-format: run clang-format -i on the files above" >&2
  exit 1
fi
rm -f /tmp/lumora-format.$$

# The layer probes must not compile, so clang-tidy cannot read them.
if $all; then
  mapfile -t changed < <(git ls-files '*.cpp' | grep -v '^tests/layers/')
else
  base=$(tr -d '[:space:]' < .ci/tidy-clean)
  if ! git cat-file -e "${base}^{commit}" 2>/dev/null; then
    echo "clang-tidy: .ci/tidy-clean names no commit of this history; checking everything"
    mapfile -t changed < <(git ls-files '*.cpp' | grep -v '^tests/layers/')
  else
    mapfile -t touched < <(git diff --name-only --diff-filter=d "$base" HEAD -- '*.cpp' '*.hpp'; git ls-files -m -o --exclude-standard -- '*.cpp' '*.hpp')
    declare -A pick=()
    for file in "${touched[@]}"; do
      [[ "$file" == tests/layers/* ]] && continue
      case "$file" in
        *.cpp) [[ -f "$file" ]] && pick["$file"]=1 ;;
        *.hpp) [[ -f "${file%.hpp}.cpp" ]] && pick["${file%.hpp}.cpp"]=1 ;;
      esac
    done
    changed=("${!pick[@]}")
  fi
fi
echo "== clang-tidy: ${#changed[@]} files"
[[ ${#changed[@]} -eq 0 ]] && exit 0
# Only files the build knows (a tool's sources outside the compile database cannot be checked).
mapfile -t known < <(python3 -c '
import json, os, sys
db = {os.path.realpath(e["file"]) for e in json.load(open(sys.argv[1]))}
for f in sys.argv[2:]:
    if os.path.realpath(f) in db: print(f)' "$build_dir/compile_commands.json" "${changed[@]}")
[[ ${#known[@]} -eq 0 ]] && exit 0
out=$(run-clang-tidy -p "$build_dir" -j "$(nproc)" -quiet "${known[@]/#/$PWD/}" 2>&1 || true)
findings=$(sed 's/\x1b\[[0-9;]*m//g' <<<"$out" | grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' | sort -u || true)
if [[ -n "$findings" ]]; then
  echo "$findings"
  echo "clang-tidy: $(wc -l <<<"$findings") findings" >&2
  exit 1
fi
echo "== clang-tidy: clean"
