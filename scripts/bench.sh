#!/usr/bin/env bash
# Builds the benchmarks in a release tree of their own and runs them; arguments go
# to Google Benchmark (e.g. --benchmark_filter=block:512). Read the ratio_vs_*
# columns: absolute times drift on shared machines, ratios to an anchor timed
# alongside do not.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build-bench"

"$root/scripts/setup.sh"

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DSOLVANTA_BUILD_TESTS=OFF -DSOLVANTA_BUILD_BENCHMARKS=ON
cmake --build "$build_dir" --target SolvantaReverbBenchmarks

exec "$build_dir/benchmarks/SolvantaReverbBenchmarks" "$@"
