#!/bin/sh
# A store text that is not UTF-8 must not abort --dump-at-exit: its bad bytes come out as U+FFFD.
# Usage: dump_not_utf8.sh GAME SQLITE3 SCRATCH_DIR
set -eu
game=$1 sqlite=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir"
printf '0.5 quit\n' > "$dir/quit.txt"
"$game" --headless --script "$dir/quit.txt" --data-dir "$dir/data" >/dev/null 2>&1
"$sqlite" "$dir/data/store.sqlite3" "INSERT INTO entries VALUES ('Note', 'text', CAST(X'6F6BFF21' AS TEXT));"
"$game" --headless --script "$dir/quit.txt" --data-dir "$dir/data" --dump-at-exit "$dir/dump.json" >/dev/null 2>&1
grep -q "\"Note\": \"ok$(printf '\357\277\275')!\"" "$dir/dump.json"
