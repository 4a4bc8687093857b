#!/usr/bin/env bash
# Installs the Debian packages the build needs. Safe to run again: it installs only what is missing.
set -euo pipefail
packages=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev fonts-liberation libxlsxwriter-dev libgtest-dev xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
