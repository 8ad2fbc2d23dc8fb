#!/usr/bin/env bash
# The window figures of the game, each beside its Godot 3 peer in the same run, under Xvfb + Mesa:
#   stress   the crowded 50x50 level played in a 540x960 window, uncapped like the peer (vsync off):
#            frames, median and p95 frame time
#   idle     the main menu left untouched for a while: CPU per cent of one core (utime+stime / wall)
#   first    milliseconds from process start to the first presented frame
#   size     stripped executable + data folder as tar.xz
# Usage: bench/scripts/window_figures.sh [GAME_BIN_DIR] [PEERS_DIR]   (defaults: build/release/bin,
# /work/shared/peers). Set GODOT=none to leave the peers out. Prints one line per figure.
set -euo pipefail
BIN=${1:-build/release/bin}
PEERS=${2:-/work/shared/peers}
GODOT=${GODOT:-godot3}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
XVFB=(xvfb-run -a -s "-screen 0 1280x1024x24")

# CPU per cent of one core a program uses from WARM to WARM+SPAN seconds after it starts (its own
# threads, from /proc; the X server's share is left out for both sides alike).
WARM=${WARM:-12}  # past the splash and the first moments at full rate
SPAN=${SPAN:-20}
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
cpu_percent() {
  rm -f "$WORK/pid"
  "${XVFB[@]}" sh -c 'echo $$ > "$0"; exec "$@"' "$WORK/pid" "$@" >/dev/null 2>&1 &
  local runner=$! pid a b
  sleep "$WARM"
  pid=$(cat "$WORK/pid")
  a=$(ticks "$pid")
  sleep "$SPAN"
  b=$(ticks "$pid")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" -v s="$SPAN" 'BEGIN { printf "%.0f", 100 * (b - a) / hz / s }'
}

echo "== stress (50x50, 700 enemies, 540x960 window)"
# A fresh data folder: the level starts once the ad question of a first start is answered.
printf '1 click PersonalizedAdsNoButton\n30 quit\n' > "$WORK/quit.txt"
"${XVFB[@]}" "$BIN/game" --windowed --size 540x960 --data-dir "$WORK/stress" --level-file "$PEERS/stress-50x50.txt" \
  --frame-stats --uncapped --script "$WORK/quit.txt" 2>/dev/null | grep -E '^(frames|draw_calls_max)=' | sed 's/^/game  /'
if [ "$GODOT" != none ]; then
  "${XVFB[@]}" "$GODOT" --path "$PEERS/godot3-stress-multimesh" 2>/dev/null | grep '^frames=' | sed 's/^/godot /'
fi

echo "== idle main menu, untouched from ${WARM} s to $((WARM + SPAN)) s (CPU % of one core)"
# A player who has been here before: one level played headless first, so the run opens on the menu
# (a fresh data folder would open on the tutorial, which is all motion).
"$BIN/game" --headless --autoplay 1 --seed 1 --data-dir "$WORK/idle" >/dev/null 2>&1 || true
echo "game  cpu_percent=$(cpu_percent "$BIN/game" --windowed --size 540x960 --data-dir "$WORK/idle")"
if [ "$GODOT" != none ]; then
  # The empty peer quits after three frames; a copy without the quit idles until it is stopped.
  cp -r "$PEERS/godot3-empty" "$WORK/empty"
  sed -i '/quit()/d' "$WORK/empty"/*.gd
  echo "godot cpu_percent=$(cpu_percent "$GODOT" --path "$WORK/empty")"
fi

echo "== first frame after process start"
printf '1 quit\n' > "$WORK/one.txt"
"${XVFB[@]}" "$BIN/game" --windowed --size 540x960 --data-dir "$WORK/first" --script "$WORK/one.txt" 2>&1 \
  | grep -o 'First frame presented [0-9]* ms' | sed 's/^/game  /'
if [ "$GODOT" != none ]; then
  "${XVFB[@]}" "$GODOT" --path "$PEERS/godot3-empty" 2>/dev/null | grep first_frame | sed 's/^/godot /'
fi

echo "== compressed install (stripped executable + data, tar.xz)"
mkdir -p "$WORK/install"
cp "$BIN/game" "$WORK/install/game" && strip "$WORK/install/game"
cp -r "$BIN/data" "$WORK/install/data"
tar -C "$WORK/install" -cJf "$WORK/install.tar.xz" .
echo "game  bytes=$(stat -c %s "$WORK/install.tar.xz") (exe $(stat -c %s "$WORK/install/game"), data $(du -sb "$WORK/install/data" | cut -f1))"
