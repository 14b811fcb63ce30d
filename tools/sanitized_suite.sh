#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize/
# and runs every test there. The first finding (a memory fault, undefined behaviour, a leak
# at a program's end) ends that program with the sanitizer's report and fails its test.
# Leaks are looked for (LeakSanitizer); tools/sanitizer_leaks.supp lists the only ones
# left out, each inside a system library.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/setup.sh"
facetrix_install_packages
facetrix_comma_locale
build="$root/build-sanitize"
# FACETRIX_JOBS bounds the build's and the suite's parallel jobs (every core when unset).
jobs=${FACETRIX_JOBS:-$(nproc)}
# Optimised lightly, with line tables for the reports' stack traces: the sanitized build costs
# about what the ordinary one does.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DFACETRIX_WERROR=ON -DFACETRIX_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:print_summary=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tools/sanitizer_leaks.supp:print_suppressions=0
cd "$build"
ctest --output-on-failure -j"$jobs"
