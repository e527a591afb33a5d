# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What the shell tests share, sourced by them: a scratch folder $work removed at the end, and
# `check DESCRIPTION COMMAND...`, which prints one line a check and the command's output when it
# fails. `summary` ends the test with the tally, failing if any check failed.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failures=0
check() {
  if "${@:2}" >"$work/out" 2>&1; then echo "ok   $1"; passed=$((passed + 1)); else echo "FAIL $1"; sed 's/^/     /' "$work/out"; failures=$((failures + 1)); fi
}
summary() {
  echo "$passed passed, $failures failed"
  [ "$failures" -eq 0 ]
}
