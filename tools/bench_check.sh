#!/usr/bin/env bash
# Runs every benchmark once, briefly, on the checkout's build/ (built with its benchmarks, as
# ./test.sh builds it): each benchmark program of bench/ with Google Benchmark's shortest
# time and no repetitions, then `bench/goals.sh short`. Each benchmark checks the work it
# times and ends with exit code 1 where the work was not done; so does this script when
# any program failed, was not built or left something in the temporary folder, after
# running them all and showing the end of each failed one's output. The figures are not
# looked at: the goals are measured on a quiet machine (bench/README.md).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/facetrix-benchmarks-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Each program's temporary folder, which it must leave empty, and Qt's runtime folder.
mkdir -m 700 "$scratch/tmp" "$scratch/runtime"
export XDG_RUNTIME_DIR="$scratch/runtime"
export QT_QPA_PLATFORM=offscreen

seconds_since() { awk -v s="$1" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }'; }
failed=()
fail() {
    echo "$1: FAILED ($2)"
    [ -f "$scratch/log" ] && tail -20 "$scratch/log" | sed 's/^/    /'
    failed+=("$1")
}

begin=$(date +%s.%N)
# One program per bench/*.cpp, as bench/CMakeLists.txt makes them.
for source in "$root"/bench/*.cpp; do
    name=$(basename "$source" .cpp)
    program="$build/bench/$name"
    rm -f "$scratch/log"
    if [ ! -x "$program" ]; then
        fail "$name" "not built: $program"
        continue
    fi
    start=$(date +%s.%N)
    status=0
    TMPDIR="$scratch/tmp" "$program" --benchmark_min_time=0.01 >"$scratch/log" 2>&1 || status=$?
    left=$(find "$scratch/tmp" -mindepth 1 -maxdepth 1 -printf '%f ')
    if [ "$status" -ne 0 ]; then
        fail "$name" "exit code $status"
    elif [ -n "$left" ]; then
        fail "$name" "left in the temporary folder: $left"
    else
        echo "$name: ok ($(seconds_since "$start") s)"
    fi
    find "$scratch/tmp" -mindepth 1 -delete
done

start=$(date +%s.%N)
rm -f "$scratch/log"
if TMPDIR="$scratch/tmp" "$root/bench/goals.sh" short >"$scratch/log" 2>&1; then
    echo "bench/goals.sh short: ok ($(seconds_since "$start") s)"
else
    fail "bench/goals.sh short" "exit code $?"
fi

echo "Benchmarks run once in $(seconds_since "$begin") s, load average $(cut -d' ' -f1-3 /proc/loadavg)"
if [ ${#failed[@]} -gt 0 ]; then
    echo "Benchmarks that failed: ${failed[*]}"
    exit 1
fi
