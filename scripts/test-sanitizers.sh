#!/usr/bin/env bash
# The sanitized runs, called by scripts/test.sh after the main build and tests:
#  - one clang tree with AddressSanitizer, UndefinedBehaviorSanitizer and the
#    fuzzer's coverage (one JUCE compile serves both): the unit, host and
#    concurrency tests, then a time-boxed fuzzing run of the state reader;
#  - one clang tree with ThreadSanitizer: the concurrency test.
# Each tree builds only the programs it runs. The GUI tests (label gui) stay in
# the main run: they take turns on the one X pointer there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${SOLVANTA_FUZZ_SECONDS:-30}
asan_dir="$root/build-asan"
tsan_dir="$root/build-tsan"

configure()
{
    local dir=$1 sanitize=$2
    shift 2
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DSOLVANTA_BUILD_TESTS=ON -DSOLVANTA_BUILD_BENCHMARKS=OFF \
        -DSOLVANTA_SANITIZE="$sanitize" "$@"
}

# A test program on a private virtual display, as the main run's are.
run_on_display()
{
    xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" "$@" --gtest_brief=1
}

export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"

echo "== AddressSanitizer + UndefinedBehaviorSanitizer"
configure "$asan_dir" address,undefined -DSOLVANTA_BUILD_FUZZERS=ON
cmake --build "$asan_dir" --parallel "$jobs" --target SolvantaReverb_VST3 \
    SolvantaReverbUnitTests SolvantaReverbHostTests SolvantaReverbConcurrencyTests SolvantaReverbStateFuzzer

run_on_display "$asan_dir/tests/unit/SolvantaReverbUnitTests"
run_on_display "$asan_dir/tests/host/SolvantaReverbHostTests"
"$asan_dir/tests/concurrency/SolvantaReverbConcurrencyTests" --gtest_brief=1

echo "== Fuzzing the state reader for ${fuzz_seconds} s"
# It starts by running every seed; new inputs go into a scratch copy, never into the committed seeds.
fuzz_work="$asan_dir/fuzz"
rm -rf "$fuzz_work"
mkdir -p "$fuzz_work/corpus" "$fuzz_work/artifacts"
cp "$root"/tests/fuzz/corpus/* "$fuzz_work/corpus/"
"$asan_dir/tests/fuzz/SolvantaReverbStateFuzzer" -max_total_time="$fuzz_seconds" -print_final_stats=1 \
    -artifact_prefix="$fuzz_work/artifacts/" "$fuzz_work/corpus" 2> "$fuzz_work/log" \
    || { tail -n 60 "$fuzz_work/log"; exit 1; }
grep -E "^Done|stat::new_units_added" "$fuzz_work/log"

echo "== ThreadSanitizer (after ${SECONDS} s)"
configure "$tsan_dir" thread
cmake --build "$tsan_dir" --parallel "$jobs" --target SolvantaReverbConcurrencyTests
"$tsan_dir/tests/concurrency/SolvantaReverbConcurrencyTests" --gtest_brief=1

echo "Sanitized runs took ${SECONDS} s"
