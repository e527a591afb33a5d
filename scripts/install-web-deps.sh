#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and testing the browser page needs on Debian 12, and nothing that is
# already there: emscripten, esbuild, Node and Chromium, and what the native build of the program
# that writes the page's texts from the real windows needs (the desktop build's compiler and Qt,
# Qt's French catalogue among them). Safe to run again.
set -euo pipefail
here="$(dirname "$0")"
bash "$here/install-deps.sh" run
exec bash "$here/install-deps.sh" emscripten esbuild nodejs chromium
