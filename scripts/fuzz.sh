#!/usr/bin/env bash
# Builds the fuzz target with clang, libFuzzer, ASan and UBSan, seeds it with
# builder images and runs it for a minute: each input is spread over a
# cartridge image (tests/support/fuzzinput.h), which is loaded, edited with
# every writing operation, saved and loaded again. Any crash, sanitizer
# report, broken invariant, input slower than 10 s or memory blow-up fails the
# run; the input that caused it is left in build-fuzz/fuzz-run/artifacts/.
# JOBS sets the number of build jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=build-fuzz
run="$build/fuzz-run"
jobs=${JOBS:-$(nproc)}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DDORL_SANITIZE=ON -DDORL_FUZZ=ON
cmake --build "$build" -j "$jobs" --target fuzz_rom make_fuzz_seeds

# A fresh corpus each time, and a fixed seed, so that runs repeat.
rm -rf "$run"
mkdir -p "$run/corpus" "$run/seeds" "$run/artifacts"
# It prints the length of an input that fills every part of the image.
max_len=$("$build/tests/make_fuzz_seeds" "$run/seeds")

# The target writes and saves every input in TMPDIR: a memory file system
# spares each run a disk sync.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

status=0
# Inputs may fill every part of the image from the start (-len_control=0), as
# the seeds do; libFuzzer would otherwise grow them slowly from small ones.
# The slowest seed (255 teams of 255 players, loaded twice) takes about 1.3 s
# here; the time limit leaves room for a slower or busier machine.
(cd "$run" && UBSAN_OPTIONS=print_stacktrace=1 "$root/$build/fuzz/fuzz_rom" \
    -max_total_time=60 -max_len="$max_len" -len_control=0 -timeout=10 -rss_limit_mb=2048 -seed=1 \
    -artifact_prefix=artifacts/ corpus seeds "$root/fuzz/regressions") >"$run/fuzz.log" 2>&1 || status=$?

if [ "$status" -ne 0 ] || [ -n "$(ls -A "$run/artifacts")" ]; then
    tail -n 60 "$run/fuzz.log"
    echo "fuzz: FAILED (exit $status); inputs in $run/artifacts:"
    ls -l "$run/artifacts"
    exit 1
fi
echo "fuzz: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$run/fuzz.log" | tail -n 1)"
