#!/usr/bin/env bash
# Sets up, builds and starts the program, on an input file when one is given.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build="${KALNO_BUILD_DIR:-$root/build}"
args=()
[ $# -gt 0 ] && args+=("$(realpath "$1")")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$build/bin/kalno" "${args[@]}"
fi
exec "$build/bin/kalno" "${args[@]}"
