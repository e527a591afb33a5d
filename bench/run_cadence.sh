#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the cadence benchmark for each example on the offscreen platform and in a real X window
# (a private Xvfb display). Build first: bash scripts/test.sh, or cmake --build --preset default.
#   run_cadence.sh [seconds] [slowdowns, e.g. "1 2 4 10"] [zooms, e.g. "1 2 3"] [diagrams]
# With "diagrams" the Diagrams window opens a second into each run and follows the animation.
# Both platforms get a screen of 1920 x 1200, on which every zoom up to 2.5 fits.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/bench/bench_cadence
seconds=${1:-10}
slowdowns=${2:-1}
zooms=${3:-1}
diagrams=${4:-}
offscreen="offscreen:configfile=$PWD/tests/projector_screen.json"
for zoom in $zooms; do
  for slowdown in $slowdowns; do
    for example in 1 2 3 4; do
      echo "== offscreen"
      QT_QPA_PLATFORM=$offscreen "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams
      echo "== Xvfb"
      QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" \
        "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams
    done
  done
done
