#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite, then runs it again built
# with clang's address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
build_jobs=$(scripts/build-jobs.sh)
cmake --preset ci
cmake --build --preset ci -j "$build_jobs"
ctest --preset ci -j "$jobs"
cmake --preset asan
cmake --build --preset asan -j "$build_jobs"
ctest --preset asan -j "$jobs"
