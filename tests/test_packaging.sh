#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built program under a temporary prefix and checks the tree; builds the Debian
# package, unpacks it and checks its files, its fields, its dependencies and what lintian says.
set -euo pipefail
build=$(cd "$1" && pwd)
source "$(dirname "$0")/checks.sh"
id=org.example.quivrel
expect_files() { # expect_files ROOT PREFIX
  for f in bin/quivrel share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
           share/icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/$id.png \
           share/icons/hicolor/scalable/apps/$id.svg \
           share/doc/quivrel/copyright share/doc/quivrel/changelog.gz share/doc/quivrel/SOURCES.ZIP \
           share/man/man1/quivrel.1.gz; do
    [ -f "$1/$2/$f" ] || { echo "missing $2/$f"; return 1; }
  done
}
icon_sizes() { # icon_sizes ROOT: every PNG icon has the size of its folder, the 32-pixel one 16 colours
  for png in "$1"/share/icons/hicolor/*x*/apps/$id.png; do
    size=${png%/apps/*}; size=${size##*/}
    identify -format '%wx%h\n' "$png" | grep -qx "$size" || { echo "$png is not $size"; return 1; }
  done
  colours=$(identify -format '%k' "$1/share/icons/hicolor/32x32/apps/$id.png")
  [ "$colours" -le 16 ] || { echo "the 32-pixel icon has $colours colours"; return 1; }
}
quiet() { # quiet COMMAND...: succeeds and prints nothing
  "$@" >"$work/said" 2>&1 || { cat "$work/said"; return 1; }
  [ ! -s "$work/said" ] || { cat "$work/said"; return 1; }
}
appstream_clean() {
  appstreamcli validate --pedantic --no-net "$1" >"$work/said" 2>&1 || { cat "$work/said"; return 1; }
  cat "$work/said"
  grep -qx '.*Validation was successful.*' "$work/said" && [ "$(wc -l <"$work/said")" -eq 1 ]
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
echo "install tree:"; (cd "$work/prefix" && find . -type f | sort | sed 's/^/  /')
check "the install tree holds every file" expect_files "$work/prefix" .
check "every icon has its size" icon_sizes "$work/prefix"
check "desktop-file-validate accepts the menu entry without a remark" \
  quiet desktop-file-validate "$work/prefix/share/applications/$id.desktop"
check "appstreamcli validate --pedantic accepts the metainfo without a remark" \
  appstream_clean "$work/prefix/share/metainfo/$id.metainfo.xml"
menu_entry() { grep -qx 'Categories=Education;Physics;' "$1" && grep -qx "Icon=$id" "$1"; }
check "the menu entry is under Education with the icon" menu_entry "$work/prefix/share/applications/$id.desktop"
in_french() { # in_french DESKTOP METAINFO: the menu entry's and the store's texts in French too
  for key in 'Name' 'GenericName' 'Comment'; do grep -q "^$key\[fr\]=." "$1" || { echo "no $key[fr]"; return 1; }; done
  for element in name summary p; do grep -q "<$element xml:lang=\"fr\">" "$2" || { echo "no French $element"; return 1; }; done
}
check "the menu entry and the metainfo speak French too" \
  in_french "$work/prefix/share/applications/$id.desktop" "$work/prefix/share/metainfo/$id.metainfo.xml"
check "SOURCES.ZIP holds the sources" \
  sh -c "unzip -l '$work/prefix/share/doc/quivrel/SOURCES.ZIP' | grep -q 'quivrel/app/windows/main_window.cpp'"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/quivrel_*.deb)
echo "package files:"; dpkg-deb -c "$deb" | awk '{print "  " $1 " " $6}'
dpkg-deb -x "$deb" "$work/root"
check "the package holds every file under /usr" expect_files "$work/root" usr
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
check "it depends on the Qt libraries it links" sh -c "echo '$depends' | grep -q libqt6widgets6 && echo '$depends' | grep -q libqt6gui6"
check "it depends on the fonts" sh -c "echo '$depends' | grep -q fonts-liberation2"
check "it depends on Qt's own translations" sh -c "echo '$depends' | grep -q qt6-translations-l10n"
# lintian does not see a list's joining ';' in the description: the field itself does.
dpkg-deb -f "$deb" Description >"$work/description"
echo "Description:"; sed 's/^/  /' "$work/description"
description() { head -1 "$1" | grep -qx 'exact motions of a vibrating string against an obstacle' && ! grep ';' "$1"; }
check "the description is the summary and its paragraph, without a stray ';'" description "$work/description"

# One version and one release day, from the build, in everything that names them.
version=$(dpkg-deb -f "$deb" Version)
zcat "$work/root/usr/share/doc/quivrel/changelog.gz" >"$work/changelog"
same_version_and_day() {
  day=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)
  echo "package $version, changelog $(dpkg-parsechangelog -l "$work/changelog" -S Version) of $day"
  [ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] &&
  grep -q "<release version=\"$version\" date=\"$day\">" "$work/root/usr/share/metainfo/$id.metainfo.xml" &&
  zcat "$work/root/usr/share/man/man1/quivrel.1.gz" | grep -qx "\.TH QUIVREL 1 $day \"Quivrel $version\" .*" &&
  [ "$(QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/quivrel" --version 2>/dev/null)" = "Quivrel $version" ]
}
check "the changelog, the metainfo, the manual page and quivrel --version name the same version and day" same_version_and_day

lintian --allow-root -I --pedantic "$deb" >"$work/lintian" 2>&1 || true
echo "lintian -I --pedantic:"; sed 's/^/  /' "$work/lintian"
check "lintian reports no error" sh -c "! grep -q '^E:' '$work/lintian'"
check "lintian finds the program hardened and stripped" \
  sh -c "! grep -E ' (hardening-[a-z-]*|binary-has-unneeded-section)( |$)' '$work/lintian'"

# The Python module, where the build has it: its own package from the same CPack run.
if compgen -G "$build/python/quivrel.*.so" >/dev/null; then
  python_deb=$(ls "$work"/package/python3-quivrel_*.deb)
  echo "python3-quivrel files:"; dpkg-deb -c "$python_deb" | awk '{print "  " $1 " " $6}'
  dpkg-deb -x "$python_deb" "$work/python-root"
  check "the install tree and the package hold the module in Debian's dist-packages" sh -c "
    ls '$work'/prefix/lib/python3/dist-packages/quivrel.*.so &&
    ls '$work'/python-root/usr/lib/python3/dist-packages/quivrel.*.so &&
    [ -f '$work/python-root/usr/share/doc/python3-quivrel/copyright' ] &&
    [ -f '$work/python-root/usr/share/doc/python3-quivrel/changelog.gz' ]"
  check "the packaged module computes example 2's law with Debian's python3" sh -c "
    PYTHONPATH='$work/python-root/usr/lib/python3/dist-packages' /usr/bin/python3 -c \
      'import quivrel; print(quivrel.u(2, 0.0, 0.71))' | grep -qx -- '-0.3800000000000001'"
  python_depends=$(dpkg-deb -f "$python_deb" Depends)
  echo "python3-quivrel Depends: $python_depends"
  check "python3-quivrel depends on its interpreter's version, numpy and the C++ library" sh -c "
    echo '$python_depends' | grep -q 'python3 (<< ' && echo '$python_depends' | grep -q python3-numpy &&
    echo '$python_depends' | grep -q libstdc++6"
  check "python3-quivrel is version $version, in section python" sh -c "
    [ \"\$(dpkg-deb -f '$python_deb' Version)\" = '$version' ] && [ \"\$(dpkg-deb -f '$python_deb' Section)\" = python ]"
  lintian --allow-root -I --pedantic "$python_deb" >"$work/python-lintian" 2>&1 || true
  echo "lintian -I --pedantic python3-quivrel:"; sed 's/^/  /' "$work/python-lintian"
  check "lintian has nothing to say of python3-quivrel" sh -c "[ ! -s '$work/python-lintian' ]"
fi

summary
