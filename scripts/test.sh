#!/usr/bin/env bash
# Builds Quivrel and runs every test, then builds it again with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test once more; any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --workflow --preset default
cmake --workflow --preset sanitize
