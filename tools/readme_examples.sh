#!/usr/bin/env bash
# Makes README.md's printout example and docs/main_window.png from the built program, so
# that neither can drift from what the program prints and shows.
#
#   tools/readme_examples.sh [BUILD_HOME]     (default build/home; build first)
#
# The printout: a scratch copy of the program folder graded windowless; the example keeps
# the first lines of each block of the printout and "..." for the rest, and replaces the
# text between the README's markers "<!-- printout: begin -->" and "<!-- printout: end -->".
# tests/app/readme_example_test checks that every line of the example is a line the
# program prints, in its order.
# The picture: the same folder graded with its windows on a virtual display (Xvfb), the
# main window captured once it shows the stone. Needs xvfb, xdotool and imagemagick
# (apt-get install -y xvfb xdotool imagemagick); without them only the printout is made.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
home=$(cd "${1:-$root/build/home}" && pwd)
[ -x "$home/facetrix" ] || { echo "no $home/facetrix: build first" >&2; exit 2; }
scratch=$(mktemp -d /tmp/facetrix-readme.XXXXXX)
trap 'rm -rf "$scratch"' EXIT

# The printout of the sample stone, abbreviated: per block (a line that does not start with
# a blank, with the indented lines after it) its first four lines, then "  ...".
cp -a "$home" "$scratch/home"
FACETRIX_SETTINGS="$scratch/settings.ini" "$scratch/home/facetrix" --home "$scratch/home" \
  >"$scratch/printout.txt" 2>/dev/null </dev/null
example=$(awk '
  /^$/ { print ""; shown = 0; cut = 0; next }
  /^[^ ]/ { shown = 0; cut = 0 }
  { if (shown < 4) { print "    " $0; shown++ } else if (!cut) { print "      ..."; cut = 1 } }
' "$scratch/printout.txt")
awk -v example="$example" '
  /<!-- printout: end -->/ { print ""; print example; print ""; inside = 0 }
  !inside { print }
  /<!-- printout: begin -->/ { inside = 1 }
' "$root/README.md" >"$scratch/README.md"
cp "$scratch/README.md" "$root/README.md"
echo "README.md: printout example made from $(wc -l <"$scratch/printout.txt") printed lines"

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: docs/main_window.png left as it is" >&2; exit 0; }
done
rm -rf "$scratch/home" && cp -a "$home" "$scratch/home"
display=:$((150 + RANDOM % 50))
Xvfb "$display" -screen 0 1600x900x24 >/dev/null 2>&1 </dev/null &
xvfb=$!
trap 'kill "$program" "$xvfb" 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
(cd "$scratch" && DISPLAY=$display FACETRIX_SETTINGS="$scratch/settings.ini" \
  exec ./home/facetrix --home "$scratch/home" --gui) >/dev/null 2>&1 </dev/null &
program=$!
window=""
for _ in $(seq 1 120); do
  window=$(DISPLAY=$display xdotool search --onlyvisible --name 'Stone_ID=|Facetrix' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.5
done
[ -n "$window" ] || { echo "the main window did not show" >&2; exit 1; }
sleep 3 # the report display and the pictures paint after the window shows
DISPLAY=$display import -window "$window" "$root/docs/main_window.png"
echo "docs/main_window.png: $(DISPLAY=$display xdotool getwindowname "$window")"
