#!/usr/bin/env bash
# Records what the program's roads leave for every sample export, so that two builds can
# be compared byte for byte: run it before and after a change and compare the folders
# with `diff -r BEFORE AFTER`.
#   tools/road_outputs.sh OUT [PROGRAM_FOLDER]
# PROGRAM_FOLDER is a built program folder (default: build/home of this checkout). For each
# sample in data/samples and each way of running, a fresh copy of the program folder grades
# the sample and OUT/<sample>.<way>/ receives the standard output ("out"), the exit code
# ("rc"), the reports database as SQL text ("Reports.sql", `sqlite3 .dump`) and the printed
# pages ("Printed/", when the road printed). Ways:
#   plain    the windowless road with the installed options
#   auto     the windowless road with the automatic recut, the border removal and both
#            border-line checks on
#   print    the road with windows (offscreen) whose default report prints directly and
#            ends the run; with no printer the print is the PDF under Printed/, kept as
#            its text and its pages drawn at 72 dots an inch (the PDF's own bytes name
#            the moment it was written)
#   gia, gia-print, iidgr
#            auto and print again with the GIA tab (or the IIDGR tab) selected, as the
#            settings keep it from the last session: the panel then shows that
#            laboratory's sub-grades; the records and the print do not follow the tab,
#            but for the cut border check and the recut search, which are the tab's
# The printout names today's date: compare runs of the same day.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:?usage: tools/road_outputs.sh OUT [PROGRAM_FOLDER]}
home=$(cd "${2:-$root/build/home}" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/facetrix-roads-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

options() {
    local autoOn=$1 autoId=$2
    printf '[NumericalParameters]\r\nAutoID=%s\r\nExCutSym=0\r\nAutoRecut=%s\r\nAutoRecut_Polish=0\r\n' "$autoId" "$autoOn"
    printf 'AutoRemove_Border=%s\r\nPrint Dialogue=0\r\nExtensive Borderline Checking=%s\r\n' "$autoOn" "$autoOn"
    printf 'Borderline Checking=%s\r\nFast=0\r\nDouble=1\r\nLab=0\r\nInt=0\r\nStr=50.0\r\nUpr=80.0\r\n' "$autoOn"
    printf 'Stn=0\r\nLmt=99\r\nTable Border=0\r\nSemi=0\r\n'
}

# road SAMPLE WAY
road() {
    local sample=$1 way=$2 run="$scratch/run"
    local target="$out/$(basename "$sample" .txt).$way"
    rm -rf "$run" "$target"
    mkdir -p "$run/cfg" "$run/tmp" "$run/drive" "$target"
    cp -r "$home" "$run/home"
    cp "$sample" "$run/home/Test.txt"
    local gui=()
    case $way in
        gia | gia-print | iidgr)
            local lab=2
            [ "$way" = iidgr ] && lab=7
            printf '[SOFTWARE\\Brillora\\Settings]\nLastSelLab=%s\n' "$lab" >"$run/settings.ini"
            ;;
    esac
    case $way in
        plain) ;;
        auto | gia | iidgr) options 1 0 >"$run/home/YKExportParam.txt" ;;
        print | gia-print)
            options 1 1 >"$run/home/YKExportParam.txt"
            sqlite3 "$run/home/Reports.mdb" "update NewReportSetting set RDirect='Yes', ExitPrint=1 where RDef='Yes';"
            gui=(--gui)
            ;;
    esac
    (cd "$run" && env -i PATH=/usr/bin:/bin HOME="$run" XDG_CONFIG_HOME="$run/cfg" TMPDIR="$run/tmp" \
        QT_QPA_PLATFORM=offscreen FACETRIX_SETTINGS="$run/settings.ini" FACETRIX_DRIVE_ROOT="$run/drive" \
        timeout 300 "$run/home/facetrix" --home "$run/home" "${gui[@]}" >"$target/out" 2>"$target/err")
    echo $? >"$target/rc"
    sed -i "s|$run|RUN|g" "$target/err"
    sqlite3 "$run/home/Reports.mdb" .dump >"$target/Reports.sql"
    # A PDF names the moment it was written and embeds its fonts in an order of its own:
    # its text and its pages drawn as pictures are compared instead of its bytes.
    for pdf in "$run"/home/Printed/*.pdf; do
        [ -e "$pdf" ] || continue
        mkdir -p "$target/Printed"
        local name
        name=$(basename "$pdf" .pdf)
        pdftotext -layout "$pdf" "$target/Printed/$name.txt"
        pdftoppm -r 72 -png "$pdf" "$target/Printed/$name"
    done
    echo "$(basename "$target"): exit $(cat "$target/rc")"
}

for sample in "$root"/data/samples/*.txt; do
    for way in plain auto print gia gia-print iidgr; do road "$sample" "$way"; done
done
