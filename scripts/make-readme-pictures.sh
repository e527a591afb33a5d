#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the pictures the README shows, with the program's own export command. Build first
# (bash scripts/run.sh or cmake --build --preset default).
set -euo pipefail
cd "$(dirname "$0")/.."
quivrel=build/default/app/quivrel
"$quivrel" export --example 2 --frame 700 -o docs/quivrel-example2-frame700.png --force
# The movie at the top: one period of example 3, 40 frames.
"$quivrel" export --example 3 --period -o docs/quivrel-example3-period.gif --force
# The Diagrams window of examples 2 and 4 (their space-time diagram with the characteristics), on
# Qt's offscreen platform.
for example in 2 4; do
  QT_QPA_PLATFORM=offscreen build/default/tests/diagrams_screenshot $example docs/quivrel-diagrams-example$example.png
done
