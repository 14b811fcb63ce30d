#!/usr/bin/env bash
# Installs what is missing, builds, lays out build/home/ and runs the main job on the sample stone.
#   ./run.sh          unattended run on build/home/Test.txt
#   ./run.sh --gui    the main window
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"
facetrix_install_packages
facetrix_build "$root"
exec "$root/build/home/facetrix" --home "$root/build/home" "$@"
