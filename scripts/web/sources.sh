#!/usr/bin/env bash
# Fetches the Debian source packages the wasm libraries are built from, once per version, into the
# web cache. apt runs with a private deb-src list, private package lists and a private cache, all
# passed by option: the system's apt configuration is read (to find its mirrors) but never changed.
#
# Prints one line per package: NAME VERSION FOLDER. Set LUMORA_WEB_DEB_SRC to a sources file of your
# own (one-line or deb822 format, deb-src entries) to use other mirrors.
set -euo pipefail
source "$(dirname "$0")/common.sh"

apt_dir="$web_cache/apt"
src_dir="$web_cache/src"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"

codename() {
  local name=""
  if [[ -r /etc/os-release ]]; then
    name=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  fi
  [[ -n "$name" ]] || web_fail "cannot tell the Debian release (no VERSION_CODENAME in /etc/os-release)"
  echo "$name"
}

# The deb-src twin of every Debian entry the system's apt uses: same mirror, suites and keyring.
# One-line entries go to $1, deb822 stanzas to $2. Entries for other suites (third-party
# repositories) are left out: they rarely carry sources.
write_source_lists() {
  local one_line="$1" deb822="$2" release
  release=$(codename)
  local suites="^(${release}|${release}-updates|${release}-security)$"
  : >"$one_line"
  : >"$deb822"
  local file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -r "$file" ]] || continue
    awk -v suites="$suites" '
      $1 == "deb" {
        opts = ""; i = 2
        if ($2 ~ /^\[/) { while (i <= NF && $i !~ /\]$/) { opts = opts " " $i; i++ } opts = opts " " $i; i++ }
        uri = $i; suite = $(i + 1)
        if (suite !~ suites) next
        line = "deb-src" opts " " uri " " suite
        for (j = i + 2; j <= NF; j++) line = line " " $j
        print line
      }' "$file" >>"$one_line"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -r "$file" ]] || continue
    # One stanza per blank-line separated block; keep those of type deb with a Debian suite.
    awk -v suites="$suites" -v RS="" -v FS="\n" '
      {
        types = ""; keep = 0; enabled = 1; body = ""
        for (i = 1; i <= NF; i++) {
          line = $i
          if (line ~ /^#/) continue
          if (line ~ /^Types:/) { types = line; continue }
          if (line ~ /^Enabled:[ \t]*no/) enabled = 0
          if (line ~ /^Suites:/) {
            n = split(substr(line, 8), list, /[ \t]+/); wanted = ""
            for (k = 1; k <= n; k++) if (list[k] ~ suites) wanted = wanted " " list[k]
            if (wanted == "") continue
            keep = 1; line = "Suites:" wanted
          }
          body = body line "\n"
        }
        if (enabled && keep && types ~ /[ \t]deb([ \t]|$)/) printf "Types: deb-src\n%s\n", body
      }' "$file" >>"$deb822"
  done
}

list_file="$apt_dir/sources.list"
parts_dir="$apt_dir/sources.list.d"
mkdir -p "$parts_dir"
rm -f "$parts_dir"/*
if [[ -n "${LUMORA_WEB_DEB_SRC:-}" ]]; then
  [[ -r "$LUMORA_WEB_DEB_SRC" ]] || web_fail "LUMORA_WEB_DEB_SRC=$LUMORA_WEB_DEB_SRC cannot be read"
  : >"$list_file"
  case "$LUMORA_WEB_DEB_SRC" in
    *.sources) cp "$LUMORA_WEB_DEB_SRC" "$parts_dir/own.sources" ;;
    *) cp "$LUMORA_WEB_DEB_SRC" "$list_file" ;;
  esac
else
  write_source_lists "$list_file" "$parts_dir/debian.sources"
  [[ -s "$parts_dir/debian.sources" ]] || rm -f "$parts_dir/debian.sources"
fi
[[ -s "$list_file" || -n "$(ls -A "$parts_dir")" ]] ||
  web_fail "found no Debian mirror in the system's apt sources; set LUMORA_WEB_DEB_SRC to a deb-src list"

apt_options=(
  -o "Dir::Etc::SourceList=$list_file"
  -o "Dir::Etc::SourceParts=$parts_dir"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=$(id -un)"
)

# The index is refreshed when missing, older than a week or asked for, so security updates reach the
# key of the library cache without a download on every run.
stamp="$apt_dir/lists/.updated"
if [[ ! -f "$stamp" || -n "${LUMORA_WEB_REFRESH:-}" || -n "$(find "$stamp" -mtime +7 2>/dev/null)" ]]; then
  web_say "updating the private Debian source index ($apt_dir)"
  apt-get "${apt_options[@]}" -qq update >&2 || web_fail "apt-get update of the private source index failed"
  touch "$stamp"
fi

for package in "${web_source_packages[@]}"; do
  # apt's own choice of version (the highest across the suites), read from the index: no download.
  dsc=$(apt-get "${apt_options[@]}" source --print-uris -qq "$package" 2>/dev/null |
    awk '$2 ~ /\.dsc$/ {print $2; exit}')
  [[ -n "$dsc" ]] || web_fail "no source package '$package' in the private index (see $list_file)"
  version=${dsc#"${package}_"}
  version=${version%.dsc}
  folder="$src_dir/${package}_${version}"
  if [[ ! -f "$folder/.complete" ]]; then
    command -v dpkg-source >/dev/null || web_fail "dpkg-source is missing (install dpkg-dev)"
    web_say "fetching the Debian source of $package $version"
    work=$(mktemp -d "$src_dir/.fetch.XXXXXX")
    (cd "$work" && apt-get "${apt_options[@]}" -qq source "$package=$version" >/dev/null) ||
      { rm -rf "$work"; web_fail "apt-get source $package=$version failed"; }
    unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    [[ -n "$unpacked" ]] || { rm -rf "$work"; web_fail "apt-get source $package left no folder"; }
    # Test suites and documentation are most of some trees (SQLite's: 120 of 146 MB) and no part of a build.
    rm -rf "$unpacked"/{test,tests,www,doc,docs,ft2docs,ft2demos*}
    rm -rf "$folder"
    mv "$unpacked" "$folder"
    rm -rf "$work"
    touch "$folder/.complete"
  fi
  echo "$package $version $folder"
done
