#!/usr/bin/env bash
# Compares every file the engine writes (report, plot file, run notes) and its return codes between a
# reference commit and the working tree, over the examples, the test fixtures and a set of generated inputs
# (typical, largest and near-failure cases, every soil model, the load and output options).
#   scripts/engine-identity.sh [REF]     REF defaults to the branch point from main
# Return codes, warnings, texts and every word that is not a computed result must be identical; computed
# results must stand no further from a tightly converged solution (the reference run with its convergence
# tolerance divided by 10,000) than the reference's did: scripts/engine-compare.py gives the rule.
# The reference is built apart, from `git archive REF`, in $KALNO_IDENTITY_DIR (default /tmp/kalno-identity);
# the working tree is built in build/ (or $KALNO_BUILD_DIR). Exit status 1 when any file differs beyond them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
ref="${1:-$(git -C "$root" merge-base HEAD main)}"
work="${KALNO_IDENTITY_DIR:-/tmp/kalno-identity}"
build="${KALNO_BUILD_DIR:-$root/build}"
jobs="${KALNO_JOBS:-8}"

commit="$(git -C "$root" rev-parse "$ref")"
if [ "$(cat "$work/ref" 2>/dev/null)" != "$commit" ]; then
  rm -rf "$work/src"
  mkdir -p "$work/src"
  # -m: the files take the time of extraction, so the build sees every file of a new reference as changed
  # (a reference older than the last one would otherwise keep its stale objects).
  git -C "$root" archive "$commit" | tar -x -m -C "$work/src"
  echo "$commit" > "$work/ref"
fi
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-/work}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$work/build" -j "$jobs" --target Kalno10CE >/dev/null
cmake --build "$build" -j "$jobs" --target Kalno10CE engine_outputs >/dev/null

# The version a tree's engine expects, from wherever that tree names it.
version() {
  local f
  for f in "$1/model/EngineInterface.h" "$1/engine/Kgo.cpp"; do
    [ -f "$f" ] && sed -n 's/.*InterfaceVersion = \([0-9]*\);.*/\1/p' "$f"
  done | head -1
}

rm -rf "$work/inputs" "$work/run" "$work/reference" "$work/tight" "$work/current"
"$build/bin/engine_outputs" generate "$work/inputs"
mapfile -t inputs < <(ls "$work/inputs"/*.kn10d "$root"/examples/* ; find "$root/tests/fixtures" -type f | sort)

# Both runs in the same folder, so that the paths the files name are the same.
"$build/bin/engine_outputs" run "$work/build/bin/libKalno10CE.so" "$(version "$work/src")" "$work/run" "${inputs[@]}"
mv "$work/run" "$work/reference"
KALNO_TIGHT_CONVERGENCE=1 "$build/bin/engine_outputs" run "$work/build/bin/libKalno10CE.so" "$(version "$work/src")" \
  "$work/run" "${inputs[@]}"
mv "$work/run" "$work/tight"
"$build/bin/engine_outputs" run "$build/bin/libKalno10CE.so" "$(version "$root")" "$work/run" "${inputs[@]}"
mv "$work/run" "$work/current"

if "$root/scripts/engine-compare.py" "$work/reference" "$work/tight" "$work/current"; then
  echo "as accurate as the reference: $(find "$work/current" -type f | wc -l) files of ${#inputs[@]} inputs," \
    "$(diff -rq -I '^Run date and time: ' "$work/reference" "$work/current" | wc -l) of them not byte for byte" \
    "(the time of the run aside), reference $commit"
else
  echo "outputs differ from the reference $commit (folders $work/reference and $work/current)"
  exit 1
fi
