#!/usr/bin/env bash
# The window figures of the game, each beside its Godot 3 peer in the same run, under Xvfb + Mesa:
#   stress   the crowded 50x50 level played in a 540x960 window, uncapped like the peer (vsync off):
#            frames, median and p95 frame time
#   sweep    crowded levels of sides 10 to 50 (SIDES), each beside the MultiMesh peer of the same side in
#            the same run, which of the two goes first alternating from side to side: medians and ratio
#   idle     the main menu left untouched for a while: CPU per cent of one core (utime+stime / wall)
#   first    milliseconds from process start to the first presented frame
#   size     stripped executable + data folder as tar.xz
# Usage: bench/scripts/window_figures.sh [GAME_BIN_DIR] [PEERS_DIR]   (defaults: build/release/bin,
# /work/shared/peers). Set GODOT=none to leave the peers out, SIZE=WxH for another window (the peers'
# copies are given the same size), ONLY="sweep idle" for some figures only. Prints one line per figure.
set -euo pipefail
BIN=${1:-build/release/bin}
PEERS=${2:-/work/shared/peers}
GODOT=${GODOT:-godot3}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SIZE=${SIZE:-540x960}
# The virtual screen holds the window whole (a window larger than the screen is cut to it).
SCREEN_W=$(( ${SIZE%x*} > 1280 ? ${SIZE%x*} : 1280 ))
SCREEN_H=$(( ${SIZE#*x} > 1024 ? ${SIZE#*x} + 64 : 1024 ))
XVFB=(xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24")
SIDES=${SIDES:-10 20 25 30 40 50}
ONLY=${ONLY:-stress sweep idle first size}
wanted() { [[ " $ONLY " == *" $1 "* ]]; }
# A copy of a peer project drawing into a SIZE window.
peer_copy() {
  cp -r "$PEERS/$1" "$WORK/$2"
  sed -i -e "s/^window\/size\/width=.*/window\/size\/width=${SIZE%x*}/" \
    -e "s/^window\/size\/height=.*/window\/size\/height=${SIZE#*x}/" "$WORK/$2/project.godot"
}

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
  awk -v a="$a" -v b="$b" -v hz="$(getconf CLK_TCK)" -v s="$SPAN" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / s }'
}

# A fresh data folder: the level starts once the ad question of a first start is answered.
printf '1 click PersonalizedAdsNoButton\n30 quit\n' > "$WORK/quit.txt"
if wanted stress; then
  echo "== stress (50x50, 700 enemies, $SIZE window)"
  peer_copy godot3-stress-multimesh stress-peer
  "${XVFB[@]}" "$BIN/game" --windowed --size "$SIZE" --data-dir "$WORK/stress" --level-file "$PEERS/stress-50x50.txt" \
    --frame-stats --uncapped --script "$WORK/quit.txt" 2>/dev/null | grep -E '^(frames|draw_calls_max)=' | sed 's/^/game  /'
  if [ "$GODOT" != none ]; then
    "${XVFB[@]}" "$GODOT" --path "$WORK/stress-peer" 2>/dev/null | grep '^frames=' | sed 's/^/godot /'
  fi
fi

# The median frame time of the game on a crowded level of side $1, and of the peer of that side.
median_of() { grep -o 'median_ms=[0-9.]*' | cut -d= -f2; }
game_side() {
  python3 "$PEERS/make-crowded-level.py" "$1" > "$WORK/crowded-$1.txt"
  rm -rf "$WORK/sweep-data"
  "${XVFB[@]}" "$BIN/game" --windowed --size "$SIZE" --data-dir "$WORK/sweep-data" --level-file "$WORK/crowded-$1.txt" \
    --frame-stats --uncapped --script "$WORK/sweep-quit.txt" 2>/dev/null | median_of
}
godot_side() { STRESS_N=$1 FRAMES=601 "${XVFB[@]}" "$GODOT" --path "$WORK/sweep-peer" 2>/dev/null | median_of; }
if wanted sweep && [ "$GODOT" != none ]; then
  echo "== sweep: crowded levels by side, $SIZE window, median frame ms (game, MultiMesh peer, game / peer)"
  printf '1 click PersonalizedAdsNoButton\n12 quit\n' > "$WORK/sweep-quit.txt"
  peer_copy godot3-stress-multimesh-n sweep-peer
  turn=0
  for side in $SIDES; do
    if [ $((turn % 2)) = 0 ]; then ours=$(game_side "$side"); theirs=$(godot_side "$side")
    else theirs=$(godot_side "$side"); ours=$(game_side "$side"); fi
    turn=$((turn + 1))
    awk -v n="$side" -v a="$ours" -v b="$theirs" 'BEGIN { printf "side %-3s game %6.2f  godot %6.2f  ratio %.2f\n", n, a, b, a / b }'
  done
fi

if wanted idle; then
echo "== idle main menu, untouched from ${WARM} s to $((WARM + SPAN)) s (CPU % of one core)"
# A player who has been here before: one level played headless first, so the run opens on the menu
# (a fresh data folder would open on the tutorial, which is all motion).
"$BIN/game" --headless --autoplay 1 --seed 1 --data-dir "$WORK/idle" >/dev/null 2>&1 || true
echo "game  cpu_percent=$(cpu_percent "$BIN/game" --windowed --size "$SIZE" --data-dir "$WORK/idle")"
if [ "$GODOT" != none ]; then
  # The empty peer quits after three frames; a copy whose quit is a `pass` idles until it is stopped
  # (deleting the line would leave its `if` empty, and Godot would run without the script).
  peer_copy godot3-empty empty
  sed -i 's/get_tree().quit()/pass/' "$WORK/empty"/*.gd
  echo "godot cpu_percent=$(cpu_percent "$GODOT" --path "$WORK/empty")"
  # Godot's own idle mode: frames only when something changes.
  cp -r "$WORK/empty" "$WORK/empty-low"
  sed -i 's/^\[application\]$/&\nrun\/low_processor_mode=true/' "$WORK/empty-low/project.godot"
  echo "godot-low-processor cpu_percent=$(cpu_percent "$GODOT" --path "$WORK/empty-low")"
fi
fi

if wanted first; then
echo "== first frame after process start"
printf '1 quit\n' > "$WORK/one.txt"
"${XVFB[@]}" "$BIN/game" --windowed --size "$SIZE" --data-dir "$WORK/first" --script "$WORK/one.txt" 2>&1 \
  | grep -o 'First frame presented [0-9]* ms' | sed 's/^/game  /'
if [ "$GODOT" != none ]; then
  "${XVFB[@]}" "$GODOT" --path "$PEERS/godot3-empty" 2>/dev/null | grep first_frame | sed 's/^/godot /'
fi
fi

wanted size || exit 0
echo "== compressed install (stripped executable + data, tar.xz)"
mkdir -p "$WORK/install"
cp "$BIN/game" "$WORK/install/game" && strip "$WORK/install/game"
cp -r "$BIN/data" "$WORK/install/data"
tar -C "$WORK/install" -cJf "$WORK/install.tar.xz" .
echo "game  bytes=$(stat -c %s "$WORK/install.tar.xz") (exe $(stat -c %s "$WORK/install/game"), data $(du -sb "$WORK/install/data" | cut -f1))"
