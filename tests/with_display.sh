#!/usr/bin/env bash
# Runs a command on a private virtual X display big enough for every window the screenshot cases open
# (2560x2048). The server picks its own free display number (-displayfd), so parallel runs never race
# for one.
fifo=$(mktemp -u "${TMPDIR:-/tmp}/display.XXXXXX")
mkfifo "$fifo" || exit 1
Xvfb -displayfd 3 -screen 0 2560x2048x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
server=$!
if ! read -r -t 30 number <"$fifo"; then
  rm -f "$fifo"
  kill "$server" 2>/dev/null
  echo "with_display.sh: the virtual display did not start" >&2
  exit 1
fi
rm -f "$fifo"
DISPLAY=":$number" "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $status
