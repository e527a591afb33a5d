#!/usr/bin/env bash
# Installs what building and testing the browser page needs on Debian 12 (emscripten, esbuild,
# Node, Chromium), and nothing that is already there. Safe to run again.
set -euo pipefail
exec bash "$(dirname "$0")/install-deps.sh" emscripten esbuild nodejs chromium
