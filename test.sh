#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"
facetrix_install_packages
facetrix_comma_locale
# Every warning fails this build (the CI runs it).
FACETRIX_WERROR=ON facetrix_build "$root"
export QT_QPA_PLATFORM=offscreen
cd "$root/build"
ctest --output-on-failure -j"$(nproc)"
# Short fuzzing runs of the text readers, when clang can build them.
if command -v clang++ >/dev/null 2>&1 && [ -d "$root/fuzz" ]; then
  "$root/tools/fuzz.sh" 20
fi
