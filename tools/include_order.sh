#!/bin/sh
# Checks that the source folders include one another in one order: a folder includes
# only folders before it (src/program.h, the program object, is shared by all; src/qt
# and app/ stand above the core). A pair of folders listed in the allowance file may
# still include the other way while the code moves; any other include against the
# order fails, and so does an allowance that is no longer used. Nothing below src/app
# may include it: no allowance is taken for that.
# Usage: include_order.sh SOURCE_ROOT [ALLOWANCE_FILE]
set -eu
root=$1
allowed=${2:-$root/tools/include_order_allowed.txt}
order="vb platform forms common input engines symmetry classifier grading reportdb borderline recut multigrade reports export app qt"

cd "$root"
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
status=0
pairs=$(printf '%s\n' "$found" | cut -f1 | sed '/^$/d' | sort -u)
allowedPairs=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' -e '/ app$/d' "$allowed" | sort -u)
for pair in $(printf '%s\n' "$pairs" | tr ' ' ':'); do
  p=$(printf '%s' "$pair" | tr ':' ' ')
  if ! printf '%s\n' "$allowedPairs" | grep -qx "$p"; then
    printf '%s\n' "$found" | awk -F'\t' -v p="$p" '$1 == p { print "include against the order: " $2 }'
    status=1
  fi
done
for pair in $(printf '%s\n' "$allowedPairs" | tr ' ' ':'); do
  p=$(printf '%s' "$pair" | tr ':' ' ')
  if ! printf '%s\n' "$pairs" | grep -qx "$p"; then
    echo "allowance no longer needed (remove it from $(basename "$allowed")): $p"
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "includes follow the folder order"
exit "$status"
