#!/usr/bin/env bash
# Installs the built program under a temporary prefix and checks the tree; builds the Debian
# package, unpacks it and checks its files, its dependencies and what lintian says.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
check() { # check DESCRIPTION COMMAND...
  if "${@:2}" >"$work/out" 2>&1; then echo "ok   $1"; else echo "FAIL $1"; sed 's/^/     /' "$work/out"; failures=$((failures + 1)); fi
}
expect_files() { # expect_files ROOT PREFIX
  for f in bin/quivrel share/applications/org.example.Quivrel.desktop share/metainfo/org.example.Quivrel.metainfo.xml \
           share/icons/hicolor/32x32/apps/org.example.Quivrel.png share/icons/hicolor/256x256/apps/org.example.Quivrel.png \
           share/icons/hicolor/scalable/apps/org.example.Quivrel.svg \
           share/doc/quivrel/copyright share/doc/quivrel/changelog.gz share/doc/quivrel/SOURCES.ZIP \
           share/man/man1/quivrel.1.gz; do
    [ -f "$1/$2/$f" ] || { echo "missing $2/$f"; return 1; }
  done
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
echo "install tree:"; (cd "$work/prefix" && find . -type f | sort | sed 's/^/  /')
check "the install tree holds every file" expect_files "$work/prefix" .
check "desktop-file-validate accepts the menu entry" \
  desktop-file-validate "$work/prefix/share/applications/org.example.Quivrel.desktop"
check "appstreamcli accepts the metainfo" \
  appstreamcli validate --no-net "$work/prefix/share/metainfo/org.example.Quivrel.metainfo.xml"
check "the menu entry is under Education with the icon" \
  grep -qx 'Categories=Education;Science;Physics;' "$work/prefix/share/applications/org.example.Quivrel.desktop"
check "SOURCES.ZIP holds the sources" \
  sh -c "unzip -l '$work/prefix/share/doc/quivrel/SOURCES.ZIP' | grep -q 'quivrel/app/main_window.cpp'"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/quivrel_*.deb)
echo "package files:"; dpkg-deb -c "$deb" | awk '{print "  " $1 " " $6}'
dpkg-deb -x "$deb" "$work/root"
check "the package holds every file under /usr" expect_files "$work/root" usr
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "it depends on the Qt libraries it links" sh -c "echo '$depends' | grep -q libqt6widgets6 && echo '$depends' | grep -q libqt6gui6"
check "it depends on the fonts" sh -c "echo '$depends' | grep -q fonts-liberation2"
lintian --allow-root "$deb" >"$work/lintian" 2>&1 || true
echo "lintian:"; sed 's/^/  /' "$work/lintian"
check "lintian reports no error" sh -c "! grep -q '^E:' '$work/lintian'"

echo "$((9 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
