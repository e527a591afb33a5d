#!/usr/bin/env bash
# Installs what building, running and testing Quivrel needs on Debian 12, and nothing that is
# already there. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build git
  qt6-base-dev qt6-qpa-plugins qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libbenchmark-dev
  fonts-liberation2
  xvfb xdotool imagemagick x11-utils libx11-dev
  desktop-file-utils appstream dpkg-dev lintian file unzip
  libgif-dev libwebp-dev gifsicle webp qt6-image-formats-plugins
  at-spi2-core python3-pyatspi dbus
)
# Packages named on the command line take the place of the list (scripts/install-web-deps.sh).
if [ $# -gt 0 ]; then
  packages=("$@")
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
