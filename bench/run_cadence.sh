#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the cadence benchmark for each example on the offscreen platform, in a real X window (a
# private Xvfb display) and in a real Wayland window (a private weston on its headless backend),
# each beside the floor (bench_floor: the same motion in a plain Qt program), alternated, for a
# number of rounds, so that every CPU figure comes with its ratio to the floor measured in the
# same run on the same machine: the median of the rounds' ratios and their spread (lowest-highest).
# Build first: bash scripts/test.sh, or cmake --build --preset default.
#   run_cadence.sh [seconds] [slowdowns, e.g. "1 2 4 10"] [zooms, e.g. "1 2 3"] [diagrams]
# Environment: ROUNDS (7), EXAMPLES ("1 2 3 4"), PLATFORMS ("offscreen xvfb weston").
# With "diagrams" the Diagrams window opens a second into each run and follows the animation.
# Every platform gets a screen of 2560 x 1600, on which every zoom up to 3 fits. On Wayland the
# program's own choice applies (no EGL client buffers); QT_WAYLAND_CLIENT_BUFFER_INTEGRATION in
# the environment is passed on.
set -euo pipefail
cd "$(dirname "$0")/.."
binary=build/default/bench/bench_cadence
floor=build/default/bench/bench_floor
seconds=${1:-10}
slowdowns=${2:-1}
zooms=${3:-1}
diagrams=${4:-}
rounds=${ROUNDS:-7}
examples=${EXAMPLES:-1 2 3 4}
platforms=${PLATFORMS:-offscreen xvfb weston}
offscreen="offscreen:configfile=$PWD/bench/cadence_screen.json"
runtime=$(mktemp -d) # the compositor's runtime folder, mode 0700
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=quivrel-cadence --width=2560 --height=1600 \
  --use-pixman --idle-time=0 --log="$runtime/weston.log" &
weston=$!
trap 'kill $weston; rm -rf "$runtime"' EXIT
until [ -S "$runtime/quivrel-cadence" ]; do sleep 0.1; done

# run PLATFORM PROGRAM ARGUMENTS...: one program on one platform, its output on stdout.
run() {
  local platform=$1
  shift
  case $platform in
  offscreen) QT_QPA_PLATFORM=$offscreen "$@" ;;
  xvfb) QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" "$@" ;;
  weston) env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=quivrel-cadence "$@" ;;
  esac
}

cpu() { sed -n 's/^CPU: *\([0-9.]*\)%.*/\1/p'; }

# The rounds' CPU figures of the program and of the floor, as "program floor" lines: the median
# and spread of each and of their ratio.
summarise() {
  python3 -c '
import statistics, sys
pairs = [tuple(map(float, line.split())) for line in sys.stdin if line.strip()]
program = [p for p, _ in pairs]; floor = [f for _, f in pairs]
ratios = [p / f for p, f in pairs if f > 0]
print("CPU %.2f %% (%.2f-%.2f), floor %.2f %% (%.2f-%.2f), ratio to the floor %.3f (%.3f-%.3f), %d rounds" % (
    statistics.median(program), min(program), max(program), statistics.median(floor), min(floor), max(floor),
    statistics.median(ratios), min(ratios), max(ratios), len(pairs)))'
}

for zoom in $zooms; do
  for slowdown in $slowdowns; do
    for example in $examples; do
      for platform in $platforms; do
        echo "== $platform: example $example, speed 1/$slowdown, zoom $zoom $diagrams"
        figures=""
        for ((round = 1; round <= rounds; ++round)); do
          output=$(run "$platform" "$binary" "$example" "$seconds" "$slowdown" "$zoom" $diagrams)
          [ "$round" = 1 ] && echo "$output" | grep -v '^CPU'
          floorOutput=$(run "$platform" "$floor" "$example" "$seconds" "$slowdown" "$zoom")
          line="$(echo "$output" | cpu) $(echo "$floorOutput" | cpu)"
          echo "round $round: CPU, program and floor: $line %"
          figures+="$line"$'\n'
        done
        echo -n "$figures" | summarise
      done
    done
  done
done
