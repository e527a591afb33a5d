#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the cadence benchmark for each example on the offscreen platform, in a real X window (a
# private Xvfb display) and in a real Wayland window (a private weston on its headless backend).
# Build first: bash scripts/test.sh, or cmake --build --preset default.
#   run_cadence.sh [seconds] [slowdowns, e.g. "1 2 4 10"] [zooms, e.g. "1 2 3"] [diagrams]
# With "diagrams" the Diagrams window opens a second into each run and follows the animation.
# Every platform gets a screen of 1920 x 1200, on which every zoom up to 2.5 fits. On Wayland the
# program's own choice applies (no EGL client buffers); QT_WAYLAND_CLIENT_BUFFER_INTEGRATION in
# the environment is passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/bench/bench_cadence
seconds=${1:-10}
slowdowns=${2:-1}
zooms=${3:-1}
diagrams=${4:-}
offscreen="offscreen:configfile=$PWD/tests/projector_screen.json"
runtime=$(mktemp -d) # the compositor's runtime folder, mode 0700
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=quivrel-cadence --width=1920 --height=1200 \
  --use-pixman --idle-time=0 --log="$runtime/weston.log" &
weston=$!
trap 'kill $weston; rm -rf "$runtime"' EXIT
until [ -S "$runtime/quivrel-cadence" ]; do sleep 0.1; done
for zoom in $zooms; do
  for slowdown in $slowdowns; do
    for example in 1 2 3 4; do
      echo "== offscreen"
      QT_QPA_PLATFORM=$offscreen "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams
      echo "== Xvfb"
      QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" \
        "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams
      echo "== weston"
      env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=quivrel-cadence \
        "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams
    done
  done
done
