#!/usr/bin/env bash
# Installs the Debian packages the build needs, once, and configures and builds build/.
# Sourced by run.sh and test.sh.
set -euo pipefail

FACETRIX_PACKAGES=(build-essential cmake pkg-config libsqlite3-dev libgtest-dev libgmock-dev
  libbenchmark-dev qt6-base-dev libgl-dev clang libclang-rt-dev libjpeg-dev
  libxlsxwriter-dev libminizip-dev python3-openpyxl poppler-utils fonts-dejavu-core zip unzip
  xvfb openbox x11-utils locales clang-format libemf2svg-dev qt6-svg-dev)

facetrix_install_packages() {
  local missing=()
  for p in "${FACETRIX_PACKAGES[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  # The workbook tests print the exported workbooks through an office suite; any installed
  # one serves, the smallest is taken where none is.
  command -v soffice >/dev/null 2>&1 || missing+=(libreoffice-calc-nogui)
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# The number tests read numbers under a locale whose decimal mark is a comma: make one
# where the machine has none (root only; the test says it was skipped otherwise).
facetrix_comma_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return 0
  [ "$(id -u)" -eq 0 ] || return 0
  localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 2>/dev/null || true
}

# facetrix_build ROOT [TARGET...]: configures build/ and builds the targets named, or every
# target (tests and benchmarks included) when none is named. With FACETRIX_WERROR=ON in the
# environment any compiler warning fails the build.
facetrix_build() {
  local root="$1"
  shift
  cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DFACETRIX_WERROR="${FACETRIX_WERROR:-OFF}" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$root/build" -j"$(nproc)" --target "$@"
  else
    cmake --build "$root/build" -j"$(nproc)"
  fi
}
