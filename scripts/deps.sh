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
  # The web page: its compiler, the host tools its libraries' sources need (SQLite's amalgamation is
  # made with tclsh), and the browser and node that its tests drive.
  emscripten tcl chromium nodejs
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
# Some node builds bring their own npm; Debian's package is only needed where there is none.
command -v npm >/dev/null || missing+=(npm)

# The page's tests drive the browser through puppeteer-core, pinned by web/tests/package-lock.json;
# installed again only when the lock file changes. It never downloads a browser.
web_test_modules() {
  local dir
  dir="$(cd "$(dirname "$0")/.." && pwd)/web/tests"
  [ -f "$dir/package-lock.json" ] || return 0
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    echo "deps: installing the page tests' node modules"
    (cd "$dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}

if [ ${#missing[@]} -eq 0 ]; then
  web_test_modules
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
web_test_modules
