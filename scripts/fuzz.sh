#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $KALNO_FUZZ_BUILD_DIR) and runs each on its corpus
# in fuzz/corpus/<name>, several at a time. New inputs found go to a scratch folder, so the corpus in the
# tree stays as it is; a crash, hang, leak or sanitizer report leaves its input in build-fuzz/findings/ and
# fails the script.
#
#   scripts/fuzz.sh                    every target for 15 seconds (the CI step)
#   scripts/fuzz.sh -t 600             every target for ten minutes
#   scripts/fuzz.sh -t 0 -r 1000000    every target for a million runs
#   scripts/fuzz.sh -t 60 plot_file    named targets only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KALNO_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds=15
runs=0
while getopts "t:r:" option; do
  case "$option" in
    t) seconds="$OPTARG" ;;
    r) runs="$OPTARG" ;;
    *) echo "usage: $0 [-t seconds] [-r runs] [target...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      "${launcher[@]}" -DKALNO_FUZZ=ON >/dev/null
cmake --build "$build" -j "${JOBS:-$(nproc)}" --target kalno_fuzz_targets

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for folder in "$root"/fuzz/corpus/*/; do targets+=("$(basename "$folder")"); done
fi

findings="$build/findings"
logs="$build/fuzz-logs"
mkdir -p "$findings" "$logs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

run_one() {
  local name="$1" scratch
  scratch="$(mktemp -d)"
  local limits=(-max_total_time="$seconds")
  [ "$seconds" = 0 ] && limits=()
  [ "$runs" != 0 ] && limits+=(-runs="$runs")
  if "$build/bin/fuzz_$name" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$findings/${name}-" "$scratch" "$root/fuzz/corpus/$name" >"$logs/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$logs/$name.log" | grep -o '[0-9]*$') runs, no fault"
    rm -rf "$scratch"
  else
    echo "fuzz_$name: FAULT, see $logs/$name.log"
    tail -40 "$logs/$name.log"
    rm -rf "$scratch"
    return 1
  fi
}

# One target per job, as many at once as $JOBS, or there are cores.
jobs_at_once="${JOBS:-$(nproc)}"
failed=0
pids=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs_at_once" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit "$failed"
