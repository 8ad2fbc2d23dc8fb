#!/bin/sh
# The game as it installs (the stripped executable and its data folder), packed as tar.xz, stays within
# the size a player downloads without thinking twice: 2 MiB.
# Usage: install_size.sh GAME DATA_DIR SCRATCH_DIR
set -eu
game=$1 data=$2 dir=$3
limit=2097152
rm -rf "$dir" && mkdir -p "$dir/install"
cp "$game" "$dir/install/game"
strip "$dir/install/game"
cp -r "$data" "$dir/install/data"
tar -C "$dir/install" -cJf "$dir/install.tar.xz" .
size=$(stat -c %s "$dir/install.tar.xz")
echo "compressed install: $size bytes (executable $(stat -c %s "$dir/install/game"), data $(du -sb "$dir/install/data" | cut -f1)); limit $limit"
[ "$size" -le "$limit" ]
