#!/usr/bin/env bash
# Builds everything with warnings as errors and runs the whole test suite, each test in its own process;
# then runs every test executable whole, shuffled and repeated. Meanwhile it builds with clang's address and
# undefined-behaviour sanitizers (every header of the libraries also compiled alone), and then runs every
# test once more under them, each in its own process. The default build is the one scripts/run.sh plays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
build_jobs=$(scripts/build-jobs.sh)
cmake --preset default
cmake --build --preset default -j "$build_jobs"

# The sanitizer build goes on in the background while the default build's tests run; its output is kept
# in build/asan/build.log and shown when it fails.
cmake --preset asan >/dev/null
echo "Building the sanitizer build in build/asan in the background (output in build/asan/build.log)"
setsid cmake --build --preset asan -j "$build_jobs" >build/asan/build.log 2>&1 &
asan_build=$!
trap 'kill -- "-$asan_build" 2>/dev/null || true' EXIT
ctest --preset default -j "$jobs"

# Prints "EXECUTABLE SHARDS" for every test executable of a build: as many shards as it takes to keep
# each near SECONDS, reckoning each test at FACTOR times what ctest last measured of it in the default
# build plus OVERHEAD seconds (a test ctest has no figure for counts one second).
plan_shards() {
  local dir=$1 seconds=$2 factor=$3 overhead=$4 costs=build/default/Testing/Temporary/CTestCostData.txt exe
  for exe in $(find "$dir/tests" -maxdepth 1 -type f -executable -name 'test_*' -printf '%f\n' | sort); do
    "$dir/tests/$exe" --gtest_list_tests |
      awk -v exe="$exe" -v seconds="$seconds" -v factor="$factor" -v overhead="$overhead" -v costs="$costs" '
        BEGIN { while ((getline line < costs) > 0) { if (line == "---") break; split(line, f, " "); cost[f[1]] = f[3] } }
        /^[^ ]/ { suite = $1; next }
        /^  / { name = suite $1; total += overhead + factor * ((name in cost) ? cost[name] : 1) }
        END { shards = int(total / seconds) + 1; print exe, shards }'
  done
}

# Each default test executable once more, all its tests in one process, in a shuffled order and twice:
# a test that leans on what an earlier one left behind (or leaves something that breaks a later one)
# fails here, where one process per test hides it. A long executable is cut into shards (GoogleTest's
# own), each shuffled and repeated; several run at once. ORVANE_SHUFFLE_SEED picks the order (a fixed
# one by default, so a run is repeatable; "random" draws one); a failure names the executable, the
# shard, the seed and the command that replays it, and its whole output stays in build/default/shuffled/.
shuffle_seed=${ORVANE_SHUFFLE_SEED:-1}
[[ $shuffle_seed == random ]] && shuffle_seed=$((RANDOM % 99999 + 1))
echo "Shuffled run of every test executable, seed $shuffle_seed"
rm -rf build/default/shuffled
mkdir -p build/default/shuffled
run_shuffled() {
  local name=$1 shards=$2 shard=$3 log=shuffled/$1.$3.log status=0
  local args=(--gtest_shuffle --gtest_repeat=2 "--gtest_random_seed=$shuffle_seed" --gtest_brief=1)
  (cd build/default && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard timeout 900 "./tests/$name" "${args[@]}" \
    >"$log" 2>&1) || status=$?
  if ((status == 0)); then
    rm -f "build/default/$log"
    return 0
  fi
  grep -E '^\[  FAILED  \] [^0-9]' "build/default/$log" | sort -u || true
  echo "FAILED shuffled: $name shard $shard of $shards with seed $shuffle_seed (exit $status); output in" \
    "build/default/$log; replay: (cd build/default && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard" \
    "./tests/$name ${args[*]})"
  return 1
}
export -f run_shuffled
export shuffle_seed
if ! plan_shards build/default 10 2 0.01 | sort -k2,2nr |
  awk '{ for (i = 0; i < $2; ++i) print $1, $2, i }' | xargs -P "$jobs" -L 1 bash -c 'run_shuffled "$@"' _; then
  echo "Shuffled run failed (seed $shuffle_seed): see the executables named above" >&2
  exit 1
fi
echo "Shuffled run passed (seed $shuffle_seed)"

echo "Waiting for the sanitizer build"
if ! wait "$asan_build"; then
  grep -E -B2 -A12 'error:|FAILED:' build/asan/build.log | head -n 120 || tail -n 60 build/asan/build.log
  echo "The sanitizer build failed: its whole output is in build/asan/build.log" >&2
  exit 1
fi
trap - EXIT
echo "Sanitizer build done"

# Every sanitizer test in a process of its own, as ctest runs them, but forked from one started process
# per shard (tests/support/TestMain.cpp): a new process of the sanitizer build takes most of a second to
# start. A failed test's output stays in build/asan/tests-each/.
echo "Sanitizer run of every test, each in its own process"
rm -rf build/asan/tests-each
mkdir -p build/asan/tests-each
run_each() {
  local name=$1 shards=$2 shard=$3 log=tests-each/$1.$3.log status=0
  (cd build/asan && ORVANE_FORK_EACH=1 ORVANE_FORK_SHARDS=$shards ORVANE_FORK_SHARD=$shard "./tests/$name" \
    >"$log" 2>&1) || status=$?
  if ((status == 0)); then
    rm -f "build/asan/$log"
    return 0
  fi
  grep -E '^\[  FAILED  \] [^0-9]' "build/asan/$log" | sort -u || true
  echo "FAILED under the sanitizers: $name shard $shard of $shards (exit $status); output in build/asan/$log;" \
    "replay one test: (cd build/asan && ./tests/$name --gtest_filter=NAME)"
  return 1
}
export -f run_each
if ! plan_shards build/asan 8 6 0.4 | sort -k2,2nr |
  awk '{ for (i = 0; i < $2; ++i) print $1, $2, i }' | xargs -P "$jobs" -L 1 bash -c 'run_each "$@"' _; then
  echo "Sanitizer run failed: see the tests named above" >&2
  exit 1
fi
echo "Sanitizer run passed"
