#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quivrel and runs every test, the browser page's too, then builds it again with
# AddressSanitizer and UndefinedBehaviorSanitizer and runs every test of the program once more;
# any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/install-web-deps.sh
# The default build also builds the page (preset web) and runs its tests in Node and Chromium.
cmake --preset default -DQUIVREL_WEB_TESTS=ON >/dev/null
cmake --workflow --preset default
cmake --workflow --preset sanitize
