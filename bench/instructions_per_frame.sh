#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The instructions the program and the floor (bench_floor) execute in their own process for each
# frame, counted by callgrind under a private Xvfb display: each runs for a short and a long time,
# and the difference of the counts over the difference of the frames leaves out the start. The
# counts do not vary with the machine's load as CPU times do; they leave out the kernel and the
# X server. Build first: bash scripts/test.sh, or cmake --build --preset default.
#   instructions_per_frame.sh [example] [zoom] [short seconds] [long seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
example=${1:-3}
zoom=${2:-1}
short=${3:-6}
long=${4:-12}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# count PROGRAM SECONDS: "instructions frames" of one run.
count() {
  local output
  output=$(QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" \
    valgrind --tool=callgrind --callgrind-out-file="$work/out.%p" "build/default/bench/$1" "$example" "$2" 1 "$zoom" 2>&1)
  local frames
  frames=$(echo "$output" | sed -n 's/^frames: *\([0-9]*\) in.*/\1/p')
  # The program's own process wrote the largest count.
  local instructions
  instructions=$(cat "$work"/out.* | sed -n 's/^summary: *//p' | sort -n | tail -1)
  rm -f "$work"/out.*
  echo "$instructions $frames"
}

for program in bench_cadence bench_floor; do
  read -r shortCount shortFrames < <(count "$program" "$short")
  read -r longCount longFrames < <(count "$program" "$long")
  python3 -c "import sys; i, f = (int(sys.argv[3]) - int(sys.argv[1])), (int(sys.argv[4]) - int(sys.argv[2]))
print('%-14s %8.0f instructions a frame (%d frames more in the longer run)' % (sys.argv[5], i / f, f))" \
    "$shortCount" "$shortFrames" "$longCount" "$longFrames" "$program"
done
