#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing.
# Usage: scripts/deps.sh [--with-play]   (--with-play adds what a window session under Xvfb uses)
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libfmt-dev libsqlite3-dev libcadical-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core
  clang-format clang-tidy python3
)
if [[ "${1:-}" == "--with-play" ]]; then
  packages+=(xvfb xauth xdotool)
fi

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "error: packages missing (${missing[*]}) and neither root nor sudo is available" >&2
  exit 1
fi
# A fresh machine often runs another package manager at boot (unattended upgrades, a desktop's
# updater) that holds apt's lock for a while: wait for it, saying so, instead of failing at once.
# apt-get waits too (DPkg::Lock::Timeout) for what is taken between the look and the install.
# LUMORA_APT_LOCKS and LUMORA_APT_LOCK_WAIT (seconds) are for the script's own test.
read -r -a apt_locks <<<"${LUMORA_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
lock_wait=${LUMORA_APT_LOCK_WAIT:-600}

# "COMMAND (pid N)" of a process holding one of the locks, or nothing.
apt_lock_holder() {
  command -v lslocks >/dev/null 2>&1 || return 0
  lslocks -n -r -o PID,COMMAND,PATH 2>/dev/null | while read -r pid command path; do
    for lock in "${apt_locks[@]}"; do
      if [[ "$path" == "$lock" ]]; then
        echo "$command (pid $pid)"
        return 0
      fi
    done
  done
}

wait_for_apt_lock() {
  local waited=0 holder
  while holder=$(apt_lock_holder) && [[ -n "$holder" ]]; do
    if ((waited == 0)); then
      echo "Another package manager, $holder, holds the apt lock; waiting for it to finish (up to ${lock_wait} s)"
    fi
    if ((waited >= lock_wait)); then
      echo "error: $holder still holds the apt lock after ${lock_wait} s" >&2
      exit 1
    fi
    sleep 1
    waited=$((waited + 1))
  done
  if ((waited > 0)); then echo "The apt lock is free after ${waited} s"; fi
}

export DEBIAN_FRONTEND=noninteractive
apt_wait=(-o "DPkg::Lock::Timeout=$lock_wait")
wait_for_apt_lock
"${as_root[@]}" apt-get "${apt_wait[@]}" update -qq
wait_for_apt_lock
"${as_root[@]}" apt-get "${apt_wait[@]}" install -y -qq --no-install-recommends "${missing[@]}"
