#!/usr/bin/env bash
# Runs the cadence benchmark for each example on the offscreen platform and in a real X window
# (a private Xvfb display). Build first: bash scripts/test.sh, or cmake --build --preset default.
#   run_cadence.sh [seconds] [slowdowns, e.g. "1 2 4 10"]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/bench/bench_cadence
seconds=${1:-10}
slowdowns=${2:-1}
for slowdown in $slowdowns; do
  for example in 1 2 3 4; do
    echo "== offscreen"
    QT_QPA_PLATFORM=offscreen "$binary" "$example" "$seconds" "$slowdown"
    echo "== Xvfb"
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" "$binary" "$example" "$seconds" "$slowdown"
  done
done
