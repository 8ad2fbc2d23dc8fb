#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. A machine that already has all
# of them pays nothing: dpkg is asked first, and apt-get only runs for what is missing.
set -euo pipefail

packages=(
  cmake g++ make ninja-build pkg-config
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libglm-dev
  libopenal-dev libopusfile-dev libopusenc-dev libogg-dev libebur128-dev libfreetype-dev libstb-dev libbullet-dev
  libsqlite3-dev sqlite3 nlohmann-json3-dev libfmt-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev libtweeny-dev
  xvfb xauth fonts-dejavu-core fonttools gettext time xz-utils
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "deps: these packages are missing; run as root:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another package manager at work (an unattended upgrade, a second terminal) holds the locks for a
# while: wait for it rather than fail the first start.
wait_for_locks=(-o DPkg::Lock::Timeout=900)
for attempt in 1 2 3 4 5 6; do
  apt-get "${wait_for_locks[@]}" update -qq && break
  [ "$attempt" -eq 6 ] && { echo "deps: apt-get update kept failing" >&2; exit 1; }
  echo "deps: apt-get update failed (the package lists may be locked); trying again in 20 s" >&2
  sleep 20
done
apt-get "${wait_for_locks[@]}" install -y -qq --no-install-recommends "${missing[@]}"
