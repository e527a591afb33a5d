#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Writes cmake/distributed_files.cmake anew from the files git tracks (added ones included): run
# it after adding, moving or removing a file. Safe to run again.
set -euo pipefail
cd "$(dirname "$0")/.."
list=cmake/distributed_files.cmake
{
  sed -n '1,/^set(QUIVREL_DISTRIBUTED_FILES$/p' "$list"
  git -c core.quotePath=off ls-files --cached | LC_ALL=C sort -u | while read -r path; do
    [ -e "$path" ] && echo "  $path"
  done
  echo ")"
} >"$list.new"
mv "$list.new" "$list"
