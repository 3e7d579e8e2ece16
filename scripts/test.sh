#!/usr/bin/env bash
# Installs what is missing, builds DORL and runs the whole test suite: once
# plainly, once under AddressSanitizer (leak detection included) and
# UndefinedBehaviorSanitizer, then the fuzzer. JOBS sets the number of
# parallel build and test jobs; it defaults to the number of processors.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/install-deps.sh
dorl_install_deps

# Exported, so the fuzz step builds with as many jobs.
export JOBS=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DDORL_SANITIZE=ON
cmake --build build-sanitize -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$JOBS"

bash scripts/fuzz.sh
