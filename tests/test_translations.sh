#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Every catalogue against the sources: lupdate, run as the build runs it into a copy of each .ts,
# finds no text untranslated (new or unfinished) and none the sources no longer have (obsolete or
# vanished), keeps no empty translation, and reads every text without a remark.
# Usage: test_translations.sh LUPDATE OPTION... --sources SOURCE... --catalogues TS...
# (with -pluralonly among the options, a catalogue of the plural forms alone)
set -euo pipefail
lupdate=$1
shift
options=()
while [ "$1" != --sources ]; do options+=("$1"); shift; done
shift
sources=()
while [ "$1" != --catalogues ]; do sources+=("$1"); shift; done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in "$@"; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$copy" >"$work/said" 2>&1
  # What lupdate says beyond its two lines of counts (and, with -pluralonly, the line that says
  # so) is a text it could not place.
  if grep -vE "^Updating '.*'\.\.\.$|^    Found [0-9]+ source text\(s\) \([0-9]+ new and [0-9]+ already existing\)$|^Stripping non plural forms in '.*'\.\.\.$" "$work/said"; then
    echo "$(basename "$catalogue"): lupdate's remarks above"
    failed=1
  fi
  for kind in unfinished obsolete vanished; do
    count=$(grep -c "type=\"$kind\"" "$copy" || true)
    if [ "$count" -ne 0 ]; then
      echo "$(basename "$catalogue"): $count $kind:"
      grep -B3 "type=\"$kind\"" "$copy" | grep '<source>' | sed 's/^ */  /'
      failed=1
    fi
  done
  if grep -qE '<translation></translation>|<translation/>|<numerusform></numerusform>' "$copy"; then
    echo "$(basename "$catalogue"): an empty translation"
    failed=1
  fi
  [ $failed -ne 0 ] || echo "$(basename "$catalogue"): every text translated, none left over"
done
exit $failed
