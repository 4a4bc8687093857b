#!/usr/bin/env bash
# Sets up, builds and runs every test headless, with $JOBS parallel jobs (all cores when it is unset).
#   scripts/test.sh              the ordinary build in build/ (or $KALNO_BUILD_DIR)
#   scripts/test.sh --sanitize   a build under AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/
#                                (or $KALNO_ASAN_BUILD_DIR); any sanitizer report fails its test
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
if [ "${1:-}" = "--sanitize" ]; then
  export KALNO_BUILD_DIR="${KALNO_ASAN_BUILD_DIR:-$root/build-asan}"
  export KALNO_CMAKE_OPTIONS="-DKALNO_SANITIZE=ON"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$root/tests/support/lsan-suppressions.txt:print_suppressions=0"
fi
"$root/scripts/build.sh"
build="${KALNO_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" -j "${JOBS:-$(nproc)}" --output-on-failure
