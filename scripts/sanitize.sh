#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer:
#   scripts/sanitize.sh            (build folder build-san, then ctest)
# Any finding stops the test that made it, so a green run is a clean run.
# Uses clang when it is installed (and then builds the libFuzzer programs
# of fuzz/ too; ZV_FUZZ=1 instruments the libraries for them), else gcc.
# Extra arguments go to ctest (e.g. -R Dxf).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${ZV_SAN_BUILD:-build-san}
CXX_ARGS=()
if command -v clang++ >/dev/null; then CXX_ARGS=(-DCMAKE_CXX_COMPILER=clang++); fi
FUZZ=OFF
if [ "${ZV_FUZZ:-0}" = 1 ]; then FUZZ=ON; fi
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZV_SANITIZE=ON -DZV_FUZZ=$FUZZ "${CXX_ARGS[@]}"
cmake --build "$BUILD" -j"${ZV_JOBS:-8}"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
# sanitized code runs several times slower: the replayed fuzz inputs get more time
export ZV_FUZZ_LIMIT_S=${ZV_FUZZ_LIMIT_S:-30}
cd "$BUILD"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"${ZV_JOBS:-8}" --timeout 1200 "$@"
