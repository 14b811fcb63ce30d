#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for the given seconds.
# A run that finds anything (a crash, a memory fault, undefined behaviour, a leak, a
# sanitizer's report in its output) keeps its log as build-fuzz/findings/<target>.log, beside
# the input that caused it (<target>-crash-…), and the script fails after the last target.
# A clean run leaves nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-20}
CC=clang CXX=clang++ cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DFACETRIX_FUZZ=ON -DFACETRIX_WITH_QT=OFF -DBUILD_TESTING=OFF -DFACETRIX_WERROR=ON >/dev/null
cmake --build "$root/build-fuzz" -j"$(nproc)" >/dev/null
findings="$root/build-fuzz/findings"
mkdir -p "$findings"
found=()
for f in "$root"/build-fuzz/fuzz/fuzz_*; do
  [ -x "$f" ] || continue
  name=$(basename "$f")
  corpus="$root/fuzz/corpus/${name#fuzz_}"
  work=$(mktemp -d)
  log="$findings/$name.log"
  [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
  echo "Fuzzing $name for ${seconds}s"
  status=0
  "$f" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$findings/$name-" "$work" >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ] || grep -qE 'runtime error:|ERROR: [A-Za-z]*Sanitizer|WARNING: [A-Za-z]*Sanitizer' "$log"; then
    tail -50 "$log"
    echo "$name found something (exit code $status): its log is $log"
    found+=("$name")
  else
    rm -f "$log"
  fi
  rm -rf "$work"
done
if [ ${#found[@]} -gt 0 ]; then
  echo "Fuzzing found something in: ${found[*]} (logs and inputs in $findings)"
  exit 1
fi
