#!/usr/bin/env bash
# Builds everything and runs every test: unit, host and GUI tests (under Xvfb).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir="$root/build"
jobs=$(nproc)

"$root/scripts/setup.sh"

# Lets a fresh clone in another folder reuse objects that ccache already holds.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true

cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSOLVANTA_BUILD_TESTS=ON
cmake --build "$build_dir" --parallel "$jobs"

# The GUI tests need a display; a private virtual one keeps runs independent.
xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24" \
    ctest --test-dir "$build_dir" --output-on-failure --parallel "$jobs"

# Then the sanitized builds: ASan/UBSan tests, the fuzzer, the ThreadSanitizer test.
"$root/scripts/test-sanitizers.sh"
