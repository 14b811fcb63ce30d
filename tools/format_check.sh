#!/usr/bin/env bash
# Fails when a C++ source or header of the tree differs from what clang-format (version 14,
# the root .clang-format) makes of it, and names each place. Format a file with
# `clang-format -i FILE`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$format" ]; then
  echo "format check: clang-format is not installed" >&2
  exit 1
fi
list_sources() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' '*.c'
  else
    find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0
  fi
}
if ! list_sources | xargs -0 "$format" --dry-run --Werror; then
  echo "format check: the files above differ from $("$format" --version)" >&2
  exit 1
fi
