#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target for the score-file reader with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes for N seconds (default 60), starting from the seed
# corpus and the kept findings. New inputs go to build-fuzz/corpus, not into the source tree;
# a crash leaves its input in build-fuzz/findings: keep it in fuzz/regressions once mended.
#   scripts/fuzz.sh [SECONDS] [extra libFuzzer options...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
build="${PELOMAR_FUZZ_BUILD:-build-fuzz}"

if ! command -v clang++ >/dev/null; then
    if [ "$(id -u)" = 0 ]; then
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq clang libclang-rt-dev
    else
        echo "fuzz.sh: clang++ is missing (apt-get install clang)" >&2
        exit 1
    fi
fi

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target fuzz_scorefile -j"$(nproc)"

mkdir -p "$build/corpus" "$build/findings"
# Qt's own sources are not instrumented; leaks in its static caches are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The reports name functions and lines only through llvm-symbolizer (package llvm).
if [[ -z "${ASAN_SYMBOLIZER_PATH:-}" ]] && symbolizer=$(command -v llvm-symbolizer); then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
seeds=(fuzz/corpus)
[ -d fuzz/regressions ] && seeds+=(fuzz/regressions)
exec "$build/fuzz_scorefile" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -dict=fuzz/scorefile.dict -artifact_prefix="$build/findings/" -print_final_stats=1 "$@" \
    "$build/corpus" "${seeds[@]}"
