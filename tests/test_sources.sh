#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The list of distributed files (cmake/distributed_files.cmake) against git, and SOURCES.ZIP made
# from it: the archive holds the listed files, reuse lint passes on them, and a build from the
# unpacked archive makes the same archive again, only when a listed file changes.
#   test_sources.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
source "$(dirname "$0")/checks.sh"
list=$build/distributed_files.txt
list_file=cmake/distributed_files.cmake

sorted_list() {
  if ! LC_ALL=C sort -c "$list" 2>"$work/disorder"; then
    sed "s|.*disorder: |$list_file: out of order: |" "$work/disorder"
    return 1
  fi
  LC_ALL=C uniq -d "$list" | sed "s|^|$list_file: listed twice: |" | grep . && return 1 || true
}
check "$list_file is sorted, each path once" sorted_list

# Only a checkout of this tree itself can say what is tracked (not, say, an archive unpacked
# inside another repository).
if [ "$(git -C "$source" rev-parse --show-toplevel 2>/dev/null)" = "$source" ]; then
  same_as_git() {
    git -C "$source" -c core.quotePath=off ls-files | LC_ALL=C sort >"$work/tracked"
    LC_ALL=C sort "$list" >"$work/listed"
    LC_ALL=C comm -23 "$work/tracked" "$work/listed" | sed "s|^|tracked by git but missing from $list_file: |"
    LC_ALL=C comm -13 "$work/tracked" "$work/listed" | sed "s|^|listed in $list_file but not tracked by git: |"
    cmp -s "$work/tracked" "$work/listed"
  }
  check "$list_file lists exactly the files git tracks" same_as_git
else
  echo "skip not a git checkout: no cross-check of $list_file against git"
fi

archive=$build/SOURCES.ZIP
holds_the_list() {
  unzip -Z1 "$archive" | sed 's|^quivrel/||' | LC_ALL=C sort >"$work/archived"
  LC_ALL=C sort "$list" | diff -u - "$work/archived"
}
check "SOURCES.ZIP holds exactly the listed files, under quivrel/" holds_the_list

unzip -q "$archive" -d "$work/unpacked"
tree=$work/unpacked/quivrel
# Outside a git checkout reuse reads every file: here exactly the distributed ones.
(cd "$tree" && reuse lint) >"$work/reuse" 2>&1 && reuse_status=0 || reuse_status=$?
echo "reuse lint:"; sed 's/^/  /' "$work/reuse"
check "reuse lint passes on the distributed files" test "$reuse_status" -eq 0

# A build from the unpacked archive: configured like any build, but only the targets that make
# the shipped files other than the program, to keep the test short.
targets=(sources_zip compressed_docs quivrel_icons)
build_from_archive() {
  cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$work/build" --target "${targets[@]}"
}
check "the unpacked SOURCES.ZIP configures and builds ${targets[*]}" build_from_archive
rebuilt_same() {
  unzip -q "$work/build/SOURCES.ZIP" -d "$work/rebuilt"
  diff -r "$work/unpacked" "$work/rebuilt"
}
check "its SOURCES.ZIP holds the same files, byte for byte" rebuilt_same
remakes() { # remakes yes|no: whether the next build remakes SOURCES.ZIP
  cmake --build "$work/build" --target sources_zip -- -n >"$work/plan"
  cat "$work/plan"
  if grep -q 'Writing .*SOURCES\.ZIP' "$work/plan"; then [ "$1" = yes ]; else [ "$1" = no ]; fi
}
check "a second build leaves SOURCES.ZIP alone" remakes no
echo "not distributed" >"$tree/notes.txt"
check "a file not in the list leaves it alone" remakes no
touch "$tree/app/main.cpp"
check "a changed listed file remakes it" remakes yes

summary
