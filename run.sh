#!/usr/bin/env bash
# Installs what is missing, builds the program only (not the tests), lays out build/home/ and
# takes the start-up road on the sample stone.
#   ./run.sh          without windows, on build/home/Test.txt, ending with a report of the stone
#   ./run.sh --gui    the same road, then the main window
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"
facetrix_install_packages
facetrix_build "$root" facetrix
exec "$root/build/home/facetrix" --home "$root/build/home" "$@"
