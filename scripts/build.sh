#!/usr/bin/env bash
# Configures and builds into build/ (or $KALNO_BUILD_DIR) with $JOBS parallel jobs, all cores when it is unset.
# Extra CMake options come from $KALNO_CMAKE_OPTIONS; ccache is used when it is installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KALNO_BUILD_DIR:-$root/build}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# shellcheck disable=SC2086
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" ${KALNO_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}"
