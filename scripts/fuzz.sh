#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets for the score-file reader and for the reader of typed lines
# with clang (AddressSanitizer and UndefinedBehaviorSanitizer) and fuzzes for N seconds in all
# (default 60), half of them each, starting from the seed corpora and the kept findings. New
# inputs go to build-fuzz/corpus and build-fuzz/parser-corpus, not into the source tree; a
# crash leaves its input in build-fuzz/findings: keep it in fuzz/regressions (score file) or
# fuzz/parser-corpus (typed lines) once mended.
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
cmake --build "$build" --target fuzz_scorefile fuzz_equationparser -j"$(nproc)"

mkdir -p "$build/corpus" "$build/parser-corpus" "$build/findings"
# Qt's own sources are not instrumented; leaks in its static caches are not ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The reports name functions and lines only through llvm-symbolizer (package llvm).
if [[ -z "${ASAN_SYMBOLIZER_PATH:-}" ]] && symbolizer=$(command -v llvm-symbolizer); then
    export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
# The minute is shared: the score file gets the first half, the typed lines the rest.
score_seconds=$((seconds / 2))
parser_seconds=$((seconds - score_seconds))
seeds=(fuzz/corpus)
[ -d fuzz/regressions ] && seeds+=(fuzz/regressions)
"$build/fuzz_scorefile" -max_total_time="$score_seconds" -max_len=4096 -timeout=10 \
    -dict=fuzz/scorefile.dict -artifact_prefix="$build/findings/" -print_final_stats=1 "$@" \
    "$build/corpus" "${seeds[@]}"
exec "$build/fuzz_equationparser" -max_total_time="$parser_seconds" -max_len=512 -timeout=10 \
    -dict=fuzz/parser.dict -artifact_prefix="$build/findings/parser-" -print_final_stats=1 "$@" \
    "$build/parser-corpus" fuzz/parser-corpus
