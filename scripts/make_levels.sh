#!/usr/bin/env bash
# Regenerates the shipped levels 1..500 from tools/levels/levelset.json (0.txt, the tutorial's, is
# written by hand and left alone), then checks the whole set: every file sound, and the set's own
# rules (pars proved, 3-star time, no repeats). Same settings, same files.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target levels -j 8
build/release/bin/levels make-set tools/levels/levelset.json assets/levels --threads 8
build/release/bin/levels verify assets/levels
build/release/bin/levels check-set assets/levels
build/release/bin/levels report assets/levels
