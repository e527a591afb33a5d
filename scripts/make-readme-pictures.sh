#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the pictures the README shows, with the program's own export command and the Python
# module. Build first (cmake --build --preset default; bash scripts/run.sh builds the program alone,
# not the module).
set -euo pipefail
cd "$(dirname "$0")/.."
quivrel=build/default/app/quivrel
"$quivrel" export --example 2 --frame 700 -o docs/quivrel-example2-frame700.png --force
# The movie at the top: one period of example 3, 40 frames.
"$quivrel" export --example 3 --period -o docs/quivrel-example3-period.gif --force
# Example 2 against its line at the depths H = 0.2 and then H = 0.3, with the free string, each from
# t = 0 to 2 (the free string's own period) with the scale and time, joined one after the other
# by gifsicle (each part keeps its own colours).
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
for depth in 0.2 0.3; do
  "$quivrel" export --example 2 --frames 0:200 --obstacle $depth --free-string --overlay -o "$parts/h$depth.gif"
done
gifsicle -O3 "$parts/h0.2.gif" "$parts/h0.3.gif" -o docs/quivrel-example2-free-string.gif 2>/dev/null
# The Diagrams window of examples 2 and 4 (their space-time diagram with the characteristics), on
# Qt's offscreen platform.
for example in 2 4; do
  QT_QPA_PLATFORM=offscreen build/default/tests/diagrams_screenshot $example docs/quivrel-diagrams-example$example.png
done
# The worked example in Python: example 2's string, its energy and its contact set, with the
# module just built and Debian's python3.
PYTHONPATH=build/default/python /usr/bin/python3 docs/example2_in_python.py docs/quivrel-python-example2.png
# The browser page on a phone (390 x 844), as its test in headless Chromium leaves it (the default
# build configured with -DQUIVREL_WEB_TESTS=ON).
ctest --test-dir build/default -R '^web_page$' >/dev/null
cp build/default/web/tests/shots/phone.png docs/quivrel-page-phone.png
# The page at each example's set-up, answered No, at the window's size.
for example in 1 2 3 4; do
  cp build/default/web/tests/shots/example$example.png docs/screenshots/page-example$example.png
done
