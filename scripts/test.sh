#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds pelomar with its tests (warnings are errors) and runs
# every test: the score-file reader under libFuzzer, the learner robot built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the whole CTest suite. Window tests
# need no display of the desktop: each one starts an Xvfb server of its own.
#   PELOMAR_FUZZ_SECONDS (default 60) and PELOMAR_ROBOT_ACTIONS (default 2000) lengthen them.
# Installing missing Debian packages needs root or sudo (scripts/setup.sh says which are
# missing otherwise); everything after that runs as any user.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELOMAR_WERROR=ON -DPELOMAR_BUILD_TESTS=ON
cmake --build build-test -j"$(nproc)"

bash scripts/fuzz.sh "${PELOMAR_FUZZ_SECONDS:-60}"
bash scripts/robot-asan.sh "${PELOMAR_ROBOT_ACTIONS:-2000}"

cd build-test
ctest --output-on-failure -j"$(nproc)" "$@"
