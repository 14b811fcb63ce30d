#!/bin/sh
# Checks that the source folders include one another in one order: a folder includes
# only folders before it (src/program.h, the program object, is shared by all; src/qt
# and app/ stand above the core). Any include against the order fails.
# The order is the list FACETRIX_FOLDERS of src/CMakeLists.txt, the one the build makes
# its per-folder libraries from (README.md's "Source map" describes it).
# The build gives each folder's library only the headers of the folders before it, so the
# compiler refuses most such includes too; a quoted name is first looked up beside the
# including file, though, where "gia/../../app/x.h" reaches any folder: this check is the
# one that refuses it.
# Usage: include_order.sh SOURCE_ROOT
set -eu
root=$1

cd "$root"
order=$(sed -n 's/^set(FACETRIX_FOLDERS \(.*\))$/\1/p' src/CMakeLists.txt)
if [ -z "$order" ]; then
  echo "no folder order (set(FACETRIX_FOLDERS ...)) in src/CMakeLists.txt"
  exit 1
fi
# Every include directive, as "file:line:name" with the name as written ("x.h", <x.h>, or
# whatever else follows the word include): "#" or its other spelling "%:", then "include",
# with blanks or /* */ comments before, between and after.
gap='([[:space:]]|/\*([^*]|\*+[^*/])*\*+/)*'
directives=$(
  grep -rHnE --include='*.h' --include='*.cpp' "^$gap(#|%:)${gap}include" src |
    sed -E "s#/\\*([^*]|\\*+[^*/])*\\*+/# #g; s#^([^:]*:[0-9]+:)[[:space:]]*(\#|%:)[[:space:]]*include[[:space:]]*#\\1#" ||
    true
)
refuse() {
  printf '%s\n' "$directives" | grep -E "^[^:]*:[0-9]+:$1" | sed "s/^/$2: /" || true
}
folders=$(printf '%s' "$order" | tr ' ' '|')
# A project header is named from src/, in quotes, by its plain name: a name the compiler
# makes at the include (a macro) is not what this check reads; a relative or bracketed
# name, or one that steps back with "..", would pass the order below unseen.
refused=$(
  refuse '([^"<]|$)' "include of a name that is not written out"
  refuse '"[^"]*\.\.' "include by a name holding \"..\""
  refuse "(\"\\./|<($folders)/)" "include by a relative or bracketed name"
)
if [ -n "$refused" ]; then
  printf '%s\n' "$refused"
  exit 1
fi
# The main window's controls are the main window's own: only src/app and src/qt name them;
# the folders below show the window through the views src/common declares.
window_users=$(
  printf '%s\n' "$directives" | grep -E '^[^:]*:[0-9]+:"forms/windows/main_window_controls\.h"' |
    grep -vE '^src/(app|qt)/' || true
)
if [ -n "$window_users" ]; then
  printf '%s\n' "$window_users" | cut -d: -f1 | sed 's/^/include of the main window'"'"'s controls outside src\/app: /'
  exit 1
fi
found=$(
  printf '%s\n' "$directives" | grep -E '^[^:]*:[0-9]+:"' |
    awk -v order="$order" '
      BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
      {
        split($0, at, ":"); file = at[1]
        split(file, parts, "/"); from = parts[2]
        if (!(from in rank)) next
        line = $0; sub(/^[^:]*:[0-9]+:"/, "", line); sub(/".*$/, "", line)
        split(line, inc, "/"); to = inc[1]
        if (!(to in rank) || rank[to] <= rank[from]) next
        print from " " to "\t" file " includes " line
      }' | sort -u
)
if [ -n "$found" ]; then
  printf '%s\n' "$found" | cut -f2 | sed 's/^/include against the order: /'
  exit 1
fi
echo "includes follow the folder order"
