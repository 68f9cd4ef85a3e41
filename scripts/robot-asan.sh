#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the learner robot with AddressSanitizer and UndefinedBehaviorSanitizer (CMake preset
# "asan", folder build-asan) and runs it on the real window under Xvfb.
#   scripts/robot-asan.sh [ACTIONS]     (default 2000; 50000 for the long run)
# PELOMAR_ROBOT_SEED repeats a run. Any sanitizer report ends the run with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."
actions="${1:-2000}"
cmake --preset asan >/dev/null
cmake --build --preset asan --target tst_robot -j"$(nproc)"
# Leak checking is off: Qt's plugins and the Mesa driver keep allocations until exit that
# are not ours. Everything else (use after free, overflows, undefined behaviour) aborts.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:halt_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The reports name functions and lines only through llvm-symbolizer (package llvm).
if [[ -z "${ASAN_SYMBOLIZER_PATH:-}" ]] && symbolizer=$(command -v llvm-symbolizer); then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
export PELOMAR_ROBOT_ACTIONS="$actions"
export LC_ALL=C.UTF-8 LANG=C.UTF-8
exec xvfb-run -a -s "-screen 0 1280x1024x24" build-asan/tests/tst_robot
