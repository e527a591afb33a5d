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
# The browser page on a phone (390 x 844), as its test in headless Chromium leaves it (the default
# build configured with -DQUIVREL_WEB_TESTS=ON).
ctest --test-dir build/default -R '^web_page$' >/dev/null
cp build/default/web/tests/shots/phone.png docs/quivrel-page-phone.png
