#!/usr/bin/env bash
# Regenerates the shipped levels 1..500 from tools/levels/levelset.json (0.txt, the tutorial's, is
# written by hand and left alone), then checks the whole set. Same settings, same files.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --build --preset release --target levels -j 8
build/release/bin/levels make-set tools/levels/levelset.json assets/levels --threads 8
build/release/bin/levels verify assets/levels
