#!/usr/bin/env bash
# Installs the Debian packages the build needs. Safe to run again: it installs only what is missing.
set -euo pipefail
# openbox frames the windows of the screen tests that run under a window manager; libxcb1-dev lets them read
# the screen as the X server shows it; xdotool answers the program's boxes in the tests of its start-up.
# clang with its compiler runtime (libFuzzer, sanitizers) and llvm (the symbolizer) build the fuzz targets.
packages=(g++ cmake make pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev fonts-liberation libxlsxwriter-dev python3-openpyxl libgtest-dev xvfb xauth openbox libxcb1-dev xdotool locales
          clang libclang-rt-14-dev llvm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
# A locale whose decimal separator is a comma, so that the tests of reading and writing numbers under such a
# locale run. localedef builds it from the locales package's sources; images that strip those get the
# precompiled set instead.
comma_locale=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  if ! $SUDO localedef -i de_DE -f UTF-8 "$comma_locale" 2>/dev/null; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq locales-all
  fi
fi
