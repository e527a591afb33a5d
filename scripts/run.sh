#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds Quivrel and starts it: only what building and running need is installed, and only the
# program is built (scripts/test.sh builds and runs the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake --preset default -DQUIVREL_BUILD_TESTS=OFF -DQUIVREL_BUILD_BENCHMARKS=OFF
cmake --build --preset default --target quivrel
exec build/default/app/quivrel
