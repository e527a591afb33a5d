#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quivrel authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, running and testing Quivrel needs on Debian 12, and nothing that is
# already there; `install-deps.sh run` installs only what building and running the program needs.
# Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build dpkg-dev pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libgif-dev libwebp-dev
  fonts-liberation2 librsvg2-bin
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)
# `run`: that list alone. Packages named on the command line take the place of the list
# (scripts/install-web-deps.sh). Without arguments: the test tools too.
if [ "${1:-}" = run ]; then
  :
elif [ $# -gt 0 ]; then
  packages=("$@")
else
  packages+=(
    git libbenchmark-dev
    xvfb xdotool imagemagick x11-utils libx11-dev openbox
    linux-perf valgrind
    weston qt6-wayland
    desktop-file-utils appstream lintian file unzip reuse
    gifsicle webp qt6-image-formats-plugins
    at-spi2-core python3-pyatspi dbus
    pybind11-dev python3-dev python3-numpy python3-pytest python3-matplotlib python3-nbclient python3-ipykernel
  )
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Another install running at the same time holds the package lock: wait for it rather than fail.
apt=(apt-get -o DPkg::Lock::Timeout=600)
"${sudo[@]}" "${apt[@]}" update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
