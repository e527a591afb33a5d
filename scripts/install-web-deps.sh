#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building and testing the browser page needs on Debian 12 (emscripten, esbuild,
# Node, Chromium, and Qt's lconvert with its French catalogue for the page's texts), and nothing
# that is already there. Safe to run again.
set -euo pipefail
exec bash "$(dirname "$0")/install-deps.sh" emscripten esbuild nodejs chromium qt6-l10n-tools qt6-translations-l10n
