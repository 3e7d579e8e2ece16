#!/usr/bin/env bash
# Builds the image-loading fuzz target with clang, libFuzzer, ASan and UBSan,
# seeds it with builder images and runs it for a minute. Any crash, sanitizer
# report, input slower than 2 s or memory blow-up fails the run; the input
# that caused it is left in build-fuzz/fuzz-run/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-fuzz
run="$build/fuzz-run"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DDORL_SANITIZE=ON -DDORL_FUZZ=ON
cmake --build "$build" -j "$(nproc)" --target fuzz_rom make_fuzz_seeds

# A fresh corpus each time, and a fixed seed, so that runs repeat.
rm -rf "$run"
mkdir -p "$run/corpus" "$run/seeds" "$run/artifacts"
"$build/tests/make_fuzz_seeds" "$run/seeds"

status=0
# Run inside the run folder, so no PlayerCardsDefault.txt of the tree is read.
(cd "$run" && UBSAN_OPTIONS=print_stacktrace=1 "$root/$build/fuzz/fuzz_rom" \
    -max_total_time=60 -max_len=65536 -timeout=2 -rss_limit_mb=2048 -seed=1 \
    -artifact_prefix=artifacts/ corpus seeds "$root/fuzz/regressions") >"$run/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
    tail -n 60 "$run/fuzz.log"
    echo "fuzz: FAILED (exit $status); inputs in $run/artifacts:"
    ls -l "$run/artifacts"
    exit 1
fi
echo "fuzz: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$run/fuzz.log" | tail -n 1)"
