#!/usr/bin/env bash
# Measures the speed and size goals on the checkout it runs in (its build/ must be built,
# benchmarks included) and prints each with its goal, the figure, "met" or "not met", the
# load average before and after it, and the commit; at the end, which goals are met. A
# goal measured by several runs (one per laboratory) is met when each of them is.
# bench/README.md quotes this script's output.
#   bench/goals.sh            every goal
#   bench/goals.sh road       only the road's own figures (instructions, memory, process ratio)
#   bench/goals.sh short      every goal once, briefly (each benchmark its shortest time, no
#                             repetitions): that each run does and checks its work; its
#                             figures are no measure
# It ends with exit code 1 when a run failed its own check of the work it timed (the road
# printed no graded stone, a benchmark failed), 0 otherwise, every goal met or not.
# Instructions (valgrind --tool=callgrind) do not move with the machine's load; times do,
# so each time is printed with the load it was taken under. The road's process is timed
# against the floor program: a process that starts, reads the export and commits one row
# into an existing table of an existing SQLite file (one synced commit).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
only="${1:-}"
case "$only" in "" | road | short) ;; *)
    echo "usage: bench/goals.sh [road|short]" >&2
    exit 2
    ;;
esac
scratch=$(mktemp -d "${TMPDIR:-/tmp}/facetrix-goals-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Qt makes its runtime folder in the temporary folder when none is named: here it goes too.
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$scratch/runtime}"
# The benchmarks that draw (regrade, PDF) draw on Qt's offscreen platform, as their own
# commands say: without it the figures depend on the shell's display settings.
export QT_QPA_PLATFORM=offscreen

load() { cut -d' ' -f1 /proc/loadavg; }
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)
dirty=$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null | head -1)
echo "Facetrix goals at commit $commit${dirty:+ (with uncommitted changes)}, $(nproc) cores, $(date -u '+%Y-%m-%d %H:%M UTC')"
[ "$only" = short ] && echo "A short run: each benchmark once, briefly; the figures are no measure of the goals."
printf '%-52s %-8s %-22s %-8s %s\n' "Goal" "Limit" "Measured" "Met" "Load (before/after)"

# The goals, in the order they are measured, and those not met (by number).
goals=("Instructions of one road" "Peak memory of one road" "Road / floor program" "Regrade after an edit"
    "Default report to PDF, warm" "Default report to PDF, whole first process")
declare -A missed=()
# Set when a run failed its own check: the script then ends with exit code 1.
failed=0
# repeated COUNT: the benchmark arguments of a figure that is the median of COUNT runs; in
# the short mode one run of the shortest time.
repeated() {
    if [ "$only" = short ]; then echo "--benchmark_min_time=0.01"; else echo "--benchmark_repetitions=$1"; fi
}

# report GOAL NAME LIMIT MEASURED MET LOAD_BEFORE: one measured row of goal number GOAL.
report() {
    printf '%-52s %-8s %-22s %-8s %s/%s\n' "$2" "$3" "$4" "$5" "$6" "$(load)"
    [ "$5" = met ] || missed[$1]=1
}
met() { awk -v m="$1" -v l="$2" 'BEGIN { print (m != "" && m + 0 <= l + 0) ? "met" : "not met" }'; }
# summary COUNT: whether each of the first COUNT goals is met, and how many are.
summary() {
    local i met_count=0 names=""
    for i in "${!goals[@]}"; do
        [ "$i" -ge "$1" ] && break
        if [ -z "${missed[$i]:-}" ]; then met_count=$((met_count + 1)); else names="$names; ${goals[$i]}"; fi
    done
    echo "Goals met: $met_count of $1${names:+ (not met: ${names#; })}"
}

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
        report 0 "Instructions of one road (callgrind)" "100 M" "$millions M" "$(met "$millions" 100)" "$before"
    else
        report 0 "Instructions of one road (callgrind)" "100 M" "road failed (exit $rc)" "not met" "$before"
        failed=1
    fi
else
    report 0 "Instructions of one road (callgrind)" "100 M" "valgrind missing" "not met" "$(load)"
fi

before=$(load)
fresh_home
(cd "$scratch/run" && road_env /usr/bin/time -f '%M' -o "$scratch/rss" \
    "$scratch/run/home/facetrix" --home "$scratch/run/home" >"$scratch/road.txt" 2>/dev/null)
rc=$?
if [ "$rc" = 0 ] && printed_stone "$scratch/road.txt"; then
    mb=$(awk '{ printf "%.1f", $1 * 1024 / 1e6 }' "$scratch/rss")
    report 1 "Peak memory of one road (max RSS)" "100 MB" "$mb MB" "$(met "$mb" 100)" "$before"
else
    report 1 "Peak memory of one road (max RSS)" "100 MB" "road failed (exit $rc)" "not met" "$before"
    failed=1
fi

# ---- Benchmarks, each read from its JSON output; a benchmark that fails its own check of
# the work it timed gives no figure.
# bench_rows PROGRAM FILTER FIELD [ARGS...]: "name value" for each run the filter selects
# (its aggregate "median" when repeated), in milliseconds for times.
bench_rows() {
    local program=$1 filter=$2 field=$3
    shift 3
    "$build/bench/$program" --benchmark_filter="$filter" --benchmark_format=json "$@" >"$scratch/b.json" 2>"$scratch/b.err" ||
        return 1
    python3 - "$scratch/b.json" "$field" <<'EOF'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
field = sys.argv[2]
names = []
for r in runs:
    if r["run_name"] not in names:
        names.append(r["run_name"])
if not names:
    sys.exit(1)
for name in names:
    mine = [r for r in runs if r["run_name"] == name]
    medians = [r for r in mine if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
    r = (medians or [r for r in mine if r.get("run_type") != "aggregate"])[0]
    value = r[field]
    if field in ("real_time", "cpu_time"):
        value *= {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[r.get("time_unit", "ns")]
    print(f"{name} {value:.3f}")
EOF
}

# bench_goal GOAL TITLE LIMIT UNIT PROGRAM FILTER FIELD [ARGS...]: one row per run of the
# filter, titled with the run's name after TITLE when the filter selects several; each row
# of one program's run shows the load before that run and after it.
bench_goal() {
    local goal=$1 title=$2 limit=$3 unit=$4
    shift 4
    local before rows name value count row
    before=$(load)
    if rows=$(bench_rows "$@"); then
        count=$(wc -l <<<"$rows")
        while read -r name value; do
            row=$title
            [ "$count" -gt 1 ] && row="$title: $name"
            report "$goal" "$row" "$limit $unit" "$value $unit" "$(met "$value" "$limit")" "$before"
        done <<<"$rows"
    else
        report "$goal" "$title" "$limit $unit" "failed: $(tail -1 "$scratch/b.err")" "not met" "$before"
        failed=1
    fi
}

bench_goal 2 "Road / floor of one commit (median of 21 pairs)" 5 "x" road_process "UnattendedRoadAgainstFloor" ratio
if [ "$only" = road ]; then
    summary 3
    exit "$failed"
fi

# The benchmarks that time the other goals. The regrade of the goal is the box's Enter
# handler alone (CrownAngleRegrade, TableRegrade); the grader's whole wait after an edit,
# from the key to the last pixel of the window (CrownAngleEnter), has no goal of its own
# and is printed for information.
bench_goal 3 "Regrade after an edit" 1 "ms" regrade_bench "Regrade/" real_time "$(repeated 3)"
before=$(load)
if rows=$(bench_rows regrade_bench "CrownAngleEnter/" real_time "$(repeated 3)"); then
    while read -r name value; do
        printf '%-52s %-8s %-22s %-8s %s/%s\n' "Grader's wait, whole Enter: $name" "-" "$value ms" "-" "$before" "$(load)"
    done <<<"$rows"
else
    printf '%-52s %-8s %-22s %-8s %s/%s\n' "Grader's wait, whole Enter" "-" "failed: $(tail -1 "$scratch/b.err")" "-" "$before" "$(load)"
    failed=1
fi
bench_goal 4 "Default report to PDF, warm" 10 "ms" report_pdf_bench "DefaultReportToPdf" real_time "$(repeated 5)"
# FirstPdfOfAProcess times the first PDF inside a new process; what it leaves out of the
# whole process (the start, loading the window module) is said in its own header.
bench_goal 5 "Default report to PDF, whole first process" 100 "ms" report_pdf_bench "FirstPdfOfAProcess" real_time
summary 6
exit "$failed"
