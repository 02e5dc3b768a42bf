#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite, then runs every test
# executable whole, shuffled and repeated, then runs the suite again built with clang's address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
build_jobs=$(scripts/build-jobs.sh)
cmake --preset ci
cmake --build --preset ci -j "$build_jobs"
ctest --preset ci -j "$jobs"

# Each ci test executable once more, all its tests in one process, in a shuffled order and twice:
# a test that leans on what an earlier one left behind (or leaves something that breaks a later
# one) fails here, where ctest's one process per test hides it. Several executables run at once.
# ORVANE_SHUFFLE_SEED picks the order (a fixed one by default, so a run is repeatable; "random"
# draws one); a failure names the executable, the seed and the command that replays it, and its
# whole output stays in build/ci/shuffled/.
shuffle_seed=${ORVANE_SHUFFLE_SEED:-1}
[[ $shuffle_seed == random ]] && shuffle_seed=$((RANDOM % 99999 + 1))
echo "Shuffled run of every test executable, seed $shuffle_seed"
rm -rf build/ci/shuffled
mkdir -p build/ci/shuffled
run_shuffled() {
  local name=$1 log=shuffled/$1.log status=0
  local args=(--gtest_shuffle --gtest_repeat=2 "--gtest_random_seed=$shuffle_seed" --gtest_brief=1)
  (cd build/ci && timeout 900 "./tests/$name" "${args[@]}" >"$log" 2>&1) || status=$?
  if ((status == 0)); then
    rm -f "build/ci/$log"
    return 0
  fi
  grep -E '^\[  FAILED  \] [^0-9]' "build/ci/$log" | sort -u || true
  echo "FAILED shuffled: $name with seed $shuffle_seed (exit $status); output in build/ci/$log;" \
    "replay: (cd build/ci && ./tests/$name ${args[*]})"
  return 1
}
export -f run_shuffled
export shuffle_seed
if ! find build/ci/tests -maxdepth 1 -type f -executable -name 'test_*' -printf '%f\n' | sort |
  xargs -P "$jobs" -I{} bash -c 'run_shuffled "$1"' _ {}; then
  echo "Shuffled run failed (seed $shuffle_seed): see the executables named above" >&2
  exit 1
fi
echo "Shuffled run passed (seed $shuffle_seed)"

cmake --preset asan
cmake --build --preset asan -j "$build_jobs"
ctest --preset asan -j "$jobs"
