#!/bin/sh
# Runs tools/include_order.sh on small trees, one per case below: the folder order of
# src/CMakeLists.txt and one file, src/engines/probe.cpp, holding the case's lines (\n
# between lines). A refused case must fail the check naming that file; an accepted one
# must pass it. Prints every case that goes the other way and fails if there is one.
# Usage: include_order_cases.sh SOURCE_ROOT
set -eu
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tab=$(printf '\t')
failures=0
while IFS="$tab" read -r expected lines; do
  [ -n "$expected" ] || continue
  rm -rf "$work/src"
  mkdir -p "$work/src/engines/gia"
  grep '^set(FACETRIX_FOLDERS ' "$root/src/CMakeLists.txt" >"$work/src/CMakeLists.txt"
  printf '%b\n' "$lines" >"$work/src/engines/probe.cpp"
  if output=$(sh "$root/tools/include_order.sh" "$work" 2>&1); then
    outcome=accepted
  else
    outcome=refused
    case $output in
      *src/engines/probe.cpp*) ;;
      *) outcome="refused without naming the file" ;;
    esac
  fi
  if [ "$outcome" != "$expected" ]; then
    printf '%s, expected %s:\n%b\n%s\n\n' "$outcome" "$expected" "$lines" "$output"
    failures=$((failures + 1))
  fi
done <<'EOF'
refused	#include "app/run_report.h"
refused	#include "engines/../app/run_report.h"
refused	#define FACETRIX_UP "app/startup_road.h"\n#include FACETRIX_UP
refused	#include "gia/../../app/run_report.h"
refused	#include "../app/run_report.h"
refused	#include "./gia/probe.h"
refused	#include <app/run_report.h>
refused	#include <vb/failure.h>
refused	# include"app/run_report.h"
refused	/* a note */ #include "app/run_report.h"
refused	# /* a note */ include /* a note */ "app/run_report.h"
refused	%:include "app/run_report.h"
refused	#include \\\n"vb/failure.h"
refused	#include_next "vb/failure.h"
refused	#include "forms/windows/main_window_controls.h"
accepted	#include "vb/failure.h"
accepted	#include "forms/windows/border_viewers.h"
accepted	#include "engines/gia/gia_cut_grade.h"
accepted	#include "program.h"
accepted	#include <vector>
accepted	/* "app/run_report.h" */ #include "vb/failure.h"
accepted	// #include "app/run_report.h"
accepted	const char* kUp = "../app";
EOF
if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) went the wrong way"
  exit 1
fi
echo "every case went its way"
