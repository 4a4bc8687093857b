#!/bin/sh
# Runs copies of the build and test scripts ($1, the folder that holds them) with cmake, ctest and the set-up
# standing in: each builds and tests with $JOBS parallel jobs, or with every core when it is unset.
scripts="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin"
cp "$scripts/build.sh" "$scripts/test.sh" "$work/scripts/"
printf '#!/bin/sh\n' >"$work/scripts/setup.sh"
for tool in cmake ctest; do
  printf '#!/bin/sh\necho %s "$@" >>"%s/calls"\n' "$tool" "$work" >"$work/bin/$tool"
done
chmod +x "$work/scripts/"*.sh "$work/bin/"*
fail() { echo "$1"; echo "--- calls:"; cat "$work/calls"; exit 1; }
# The parallel jobs each call of cmake --build and of ctest asked for, one a line.
jobs_asked() { sed -n 's/^\(cmake --build\|ctest\) .*-j \([^ ]*\).*/\2/p' "$work/calls"; }
for jobs in "" 3; do
  rm -f "$work/calls"
  JOBS="$jobs" PATH="$work/bin:$PATH" KALNO_BUILD_DIR="$work/build" bash "$work/scripts/test.sh" >/dev/null ||
    fail "test.sh failed with JOBS='$jobs'"
  expected="${jobs:-$(nproc)}"
  [ "$(jobs_asked | wc -l)" -eq 2 ] || fail "not one build and one test run with JOBS='$jobs'"
  [ "$(jobs_asked | sort -u)" = "$expected" ] || fail "not $expected jobs with JOBS='$jobs'"
done
