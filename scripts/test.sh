#!/usr/bin/env bash
# Installs what is missing, builds pelomar with its tests (warnings are errors) and runs
# every test: the score-file reader under libFuzzer, the learner robot built with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the whole CTest suite. Window tests
# need a display: they run under Xvfb.
#   PELOMAR_FUZZ_SECONDS (default 60) and PELOMAR_ROBOT_ACTIONS (default 2000) lengthen them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPELOMAR_WERROR=ON -DPELOMAR_BUILD_TESTS=ON
cmake --build build-test -j"$(nproc)"

bash scripts/fuzz.sh "${PELOMAR_FUZZ_SECONDS:-60}"
bash scripts/robot-asan.sh "${PELOMAR_ROBOT_ACTIONS:-2000}"

cd build-test
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"$(nproc)" "$@"
