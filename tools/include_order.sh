#!/bin/sh
# Checks that the source folders include one another in one order: a folder includes
# only folders before it (src/program.h, the program object, is shared by all; src/qt
# and app/ stand above the core). Any include against the order fails.
# The order is the list FACETRIX_FOLDERS of src/CMakeLists.txt, the one the build makes
# its per-folder libraries from (README.md's "Source map" describes it).
# Usage: include_order.sh SOURCE_ROOT
set -eu
root=$1

cd "$root"
order=$(sed -n 's/^set(FACETRIX_FOLDERS \(.*\))$/\1/p' src/CMakeLists.txt)
if [ -z "$order" ]; then
  echo "no folder order (set(FACETRIX_FOLDERS ...)) in src/CMakeLists.txt"
  exit 1
fi
found=$(
  grep -rHn --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src |
    awk -v order="$order" '
      BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
      {
        split($0, at, ":"); file = at[1]
        split(file, parts, "/"); from = parts[2]
        if (!(from in rank)) next
        line = $0; sub(/^[^"]*"/, "", line); sub(/".*$/, "", line)
        split(line, inc, "/"); to = inc[1]
        if (!(to in rank) || rank[to] <= rank[from]) next
        print from " " to "\t" file " includes " line
      }' | sort -u
)
# A project header is named from src/, in quotes: a relative or bracketed name would pass
# the check above unseen.
folders=$(printf '%s' "$order" | tr ' ' '|')
escaped=$(grep -rHnE --include='*.h' --include='*.cpp' \
  "^[[:space:]]*#[[:space:]]*include[[:space:]]*(\"\\.\\./|<($folders)/|\"\\./)" src | sed 's/^/include by a relative or bracketed name: /' || true)
if [ -n "$escaped" ]; then
  printf '%s\n' "$escaped"
  exit 1
fi
if [ -n "$found" ]; then
  printf '%s\n' "$found" | cut -f2 | sed 's/^/include against the order: /'
  exit 1
fi
echo "includes follow the folder order"
