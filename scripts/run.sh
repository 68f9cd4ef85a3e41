#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing (as root or with sudo, see scripts/setup.sh), builds pelomar and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELOMAR_BUILD_TESTS=OFF -DPELOMAR_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)"
exec ./build/pelomar "$@"
