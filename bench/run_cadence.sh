#!/usr/bin/env bash
# Runs the cadence benchmark for each example on the offscreen platform and in a real X window
# (a private Xvfb display). Build first: bash scripts/test.sh, or cmake --build --preset default.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/bench/bench_cadence
seconds=${1:-10}
for example in 1 2 3 4; do
  echo "== offscreen"
  QT_QPA_PLATFORM=offscreen "$binary" "$example" "$seconds"
  echo "== Xvfb"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$binary" "$example" "$seconds"
done
