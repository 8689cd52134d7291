#!/usr/bin/env bash
# The device profile at work: three headless runs of the game, each over a fresh data folder, and the
# settings report each wrote to its log.
#   strong  the machine's own facts (a desktop: plenty of memory, no battery): the every-device block;
#   weak    the facts of a weak phone, through the simulated services' device.* settings (Android 10,
#           1 GB of memory, the battery at 12 %): low-end and limited ads;
#   broken  the shipped profile with one entry naming a version that does not exist and one block
#           with a mistyped switch: each is skipped with one warning, the rest applies.
# Usage: scripts/device-profile.sh [BUILD_DIR]   (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build/release}
lumora="$build_dir/src/lumora"
work=$(mktemp -d /tmp/lumora-device.XXXXXX)
trap 'rm -rf "$work"' EXIT

run() {  # name, then extra arguments
  local name=$1
  shift
  "$lumora" --headless --frames 400 --data-dir "$work/$name" --service consent.answer=accept_all "$@" >/dev/null 2>&1
  echo "== $name"
  grep -E '\[DeviceSettings\]|^\[info\] ========== ' "$work/$name/lumora.log" || true
  sed -n '/Current Ads Settings/,/End =/p' "$work/$name/lumora.log"
  echo
}

run strong
run weak --service 'device.system=Android OS 10 (simulated phone)' --service device.system_memory_mb=1024 \
  --service device.battery_level=0.12

# A copy of the content whose profile has a broken entry and a broken block.
mkdir -p "$work/content"
for item in content/*; do ln -s "$(pwd)/$item" "$work/content/"; done
rm "$work/content/device_profile.json"
python3 - "$work/content/device_profile.json" <<'PY'
import json, sys
profile = json.load(open("content/device_profile.json"))
profile["androidSettings"].insert(0, {"os": "Android_13", "deviceHardware": {"threshold_SystemMemory": 99999}})
profile["lowMemorySettings"]["banner"] = "yes"
json.dump(profile, open(sys.argv[1], "w"), indent=2)
PY
LUMORA_CONTENT="$work/content" run broken
