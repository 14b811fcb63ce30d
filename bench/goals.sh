#!/usr/bin/env bash
# Measures the speed and size goals on the checkout it runs in (its build/ must be built,
# benchmarks included) and prints each with its goal, whether it is met, the load average
# before and after it, and the commit. bench/README.md quotes this script's output.
#   bench/goals.sh            every goal
#   bench/goals.sh road       only the road's own figures (instructions, memory, process ratio)
# Instructions (valgrind --tool=callgrind) do not move with the machine's load; times do,
# so each time is printed with the load it was taken under.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
only="${1:-}"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/facetrix-goals-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

load() { cut -d' ' -f1 /proc/loadavg; }
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null | head -1)
echo "Facetrix goals at commit $commit${dirty:+ (with uncommitted changes)}, $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-44s %-14s %-22s %-5s %s\n' "Goal" "Limit" "Measured" "Met" "Load (before/after)"

# report NAME LIMIT MEASURED MET LOAD_BEFORE
report() { printf '%-44s %-14s %-22s %-5s %s/%s\n' "$1" "$2" "$3" "$4" "$5" "$(load)"; }
met() { awk -v m="$1" -v l="$2" 'BEGIN { print (m != "" && m + 0 <= l + 0) ? "yes" : "no" }'; }

# A fresh program folder with the sample stone (the built one copied), and its settings
# folder, for one windowless road.
fresh_home() {
    rm -rf "$scratch/run"
    mkdir -p "$scratch/run/cfg" "$scratch/run/tmp"
    cp -r "$build/home" "$scratch/run/home"
}
road_env() {
    env -i PATH=/usr/bin:/bin HOME="$scratch/run" XDG_CONFIG_HOME="$scratch/run/cfg" TMPDIR="$scratch/run/tmp" "$@"
}
# The road must end well and print the graded sample stone.
printed_stone() { grep -q "STONE_ID: SAMPLE-001" "$1" && grep -q "GIA/GIA: cut GIA-E" "$1"; }

# ---- One road: instructions and peak memory.
if command -v valgrind >/dev/null; then
    before=$(load)
    fresh_home
    (cd "$scratch/run" && road_env valgrind --tool=callgrind --callgrind-out-file="$scratch/cg.out" \
        "$scratch/run/home/facetrix" --home "$scratch/run/home" >"$scratch/road.txt" 2>"$scratch/cg.err")
    rc=$?
    instructions=$(grep -o 'refs: *[0-9,]*' "$scratch/cg.err" | tr -dc 0-9)
    if [ "$rc" = 0 ] && printed_stone "$scratch/road.txt" && [ -n "$instructions" ]; then
        millions=$(awk -v i="$instructions" 'BEGIN { printf "%.1f", i / 1e6 }')
        report "Instructions of one road (callgrind)" "150 M" "$millions M" "$(met "$millions" 150)" "$before"
    else
        report "Instructions of one road (callgrind)" "150 M" "road failed (exit $rc)" "no" "$before"
    fi
else
    report "Instructions of one road (callgrind)" "150 M" "valgrind missing" "-" "$(load)"
fi

before=$(load)
fresh_home
(cd "$scratch/run" && road_env /usr/bin/time -f '%M' -o "$scratch/rss" \
    "$scratch/run/home/facetrix" --home "$scratch/run/home" >"$scratch/road.txt" 2>/dev/null)
rc=$?
if [ "$rc" = 0 ] && printed_stone "$scratch/road.txt"; then
    mib=$(awk '{ printf "%.1f", $1 / 1024 }' "$scratch/rss")
    report "Peak memory of one road (max RSS)" "100 MiB" "$mib MiB" "$(met "$mib" 100)" "$before"
else
    report "Peak memory of one road (max RSS)" "100 MiB" "road failed (exit $rc)" "no" "$before"
fi

# ---- Benchmarks, each read from its JSON output.
# bench_value PROGRAM FILTER NAME FIELD [ARGS...]: the field of the named run (aggregate
# "median" when repeated), in milliseconds for times.
bench_value() {
    local program=$1 filter=$2 name=$3 field=$4
    shift 4
    "$build/bench/$program" --benchmark_filter="$filter" --benchmark_format=json "$@" >"$scratch/b.json" 2>"$scratch/b.err" ||
        return 1
    python3 - "$scratch/b.json" "$name" "$field" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
name, field = sys.argv[2], sys.argv[3]
mine = [r for r in runs if r["run_name"] == name]
medians = [r for r in mine if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
chosen = medians or [r for r in mine if r.get("run_type") != "aggregate"]
if not chosen:
    sys.exit(1)
r = chosen[0]
value = r[field]
if field in ("real_time", "cpu_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r.get("time_unit", "ns")]
    value *= scale
print(f"{value:.3f}")
EOF
}

# bench_goal TITLE LIMIT UNIT PROGRAM FILTER NAME FIELD [ARGS...]
bench_goal() {
    local title=$1 limit=$2 unit=$3
    shift 3
    local before value
    before=$(load)
    if value=$(bench_value "$@"); then
        report "$title" "$limit $unit" "$value $unit" "$(met "$value" "$limit")" "$before"
    else
        report "$title" "$limit $unit" "failed: $(tail -1 "$scratch/b.err")" "no" "$before"
    fi
}

bench_goal "Road / floor program (median of 21 pairs)" 5 "x" road_process "UnattendedRoadAgainstFloor" \
    "UnattendedRoadAgainstFloor/iterations:21/manual_time" ratio
[ "$only" = road ] && exit 0

# regrade_bench times the whole Enter (the regrade, the records' catch-up and the shown
# report), which is more than the regrade the goal names: a "no" here is an upper bound.
for lab in 0 2 6; do
    bench_goal "Crown-angle edit, whole Enter (lab $lab)" 1 "ms" regrade_bench "CrownAngleEdit/$lab\$" \
        "CrownAngleEdit/$lab" real_time --benchmark_repetitions=3
done
bench_goal "Default report to PDF, warm" 10 "ms" report_pdf_bench "DefaultReportToPdf" "DefaultReportToPdf" \
    real_time --benchmark_repetitions=5
bench_goal "Default report to PDF, first of a process" 100 "ms" report_pdf_bench "FirstPdfOfAProcess" \
    "FirstPdfOfAProcess/iterations:10/manual_time" real_time
