#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package pelomar_<version>_<arch>.deb.
#   package.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR (default build-deb) is configured as a release build with Debian's hardening
# flags unless it is already configured; then the program is built and packed into OUT_DIR
# (default BUILD_DIR). Prints the path of the package.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build-deb}
out_dir=${2:-$build_dir}

# The same sources give the same package: every time stamp in it is the date of the newest
# changelog entry (unless SOURCE_DATE_EPOCH is set already).
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    changed=$(sed -nE 's/^ -- .*>  (.*)$/\1/p' packaging/changelog | head -1)
    SOURCE_DATE_EPOCH=$(date -d "$changed" +%s)
    export SOURCE_DATE_EPOCH
fi

if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
        cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DPELOMAR_BUILD_TESTS=OFF \
        -DPELOMAR_BUILD_BENCH=OFF -DPELOMAR_BUILD_TOOLS=OFF -DPELOMAR_BUILD_FUZZ=OFF >/dev/null
fi
cmake --build "$build_dir" -j"$(nproc)" --target pelomar pelomar_docs >/dev/null
mkdir -p "$out_dir"
out_dir=$(cd "$out_dir" && pwd)
if ! log=$(cd "$build_dir" && cpack -G DEB -B "$out_dir" 2>&1); then
    echo "$log" >&2
    exit 1
fi
rm -rf "$out_dir/_CPack_Packages"
ls "$out_dir"/pelomar_*.deb
