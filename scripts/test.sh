#!/usr/bin/env bash
# Checks the include order of the src/ folders (scripts/check-layers.sh), then builds everything with
# warnings as errors and runs the whole test suite, each test in its own process; then runs every test
# executable whole, shuffled and repeated. Meanwhile it builds with clang's address and undefined-behaviour
# sanitizers (every header of the libraries also compiled alone), and then runs every test once more under
# them, each in its own process. The default build is the one scripts/run.sh plays.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-layers.sh
jobs=$(nproc)
build_jobs=$(scripts/build-jobs.sh)
cmake --preset default
cmake --preset asan >/dev/null

# The sanitizer build runs in the background, its output kept in build/asan/build.log and shown when it
# fails. Once both builds have been built before, they run side by side, each with half the jobs (a change
# rebuilds little); the first time, the sanitizer build starts when the default build is done, with all
# of them, so that the two never run more compiles at once than memory holds.
asan_build=
start_asan_build() {
  echo "Building the sanitizer build in build/asan in the background with $1 jobs (output in build/asan/build.log)"
  setsid cmake --build --preset asan -j "$1" >build/asan/build.log 2>&1 &
  asan_build=$!
  trap 'kill -- "-$asan_build" 2>/dev/null || true' EXIT
}
if [[ -e build/default/src/libOrvane.so && -e build/asan/src/libOrvane.so ]]; then
  asan_jobs=$(((build_jobs + 1) / 2))
  start_asan_build "$asan_jobs"
  cmake --build --preset default -j "$((build_jobs - asan_jobs > 0 ? build_jobs - asan_jobs : 1))"
else
  cmake --build --preset default -j "$build_jobs"
  start_asan_build "$build_jobs"
fi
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
# own), each shuffled and repeated. ORVANE_SHUFFLE_SEED picks the order (a fixed one by default, so a run
# is repeatable; "random" draws one); a failure names the executable, the shard, the seed and the command
# that replays it, and its whole output stays in build/default/shuffled/.
shuffle_seed=${ORVANE_SHUFFLE_SEED:-1}
[[ $shuffle_seed == random ]] && shuffle_seed=$((RANDOM % 99999 + 1))
rm -rf build/default/shuffled build/asan/tests-each
mkdir -p build/default/shuffled build/asan/tests-each
# Runs a command in build folder DIR with its output in LOG (a path below DIR): the log is dropped when the
# command passes, and kept, with the names of its failed tests printed, when it fails.
run_logged() {
  local dir=$1 log=$2 status=0
  shift 2
  (cd "$dir" && "$@" >"$log" 2>&1) || status=$?
  if ((status == 0)); then
    rm -f "$dir/$log"
    return 0
  fi
  grep -E '^\[  FAILED  \] [^0-9]' "$dir/$log" | sort -u || true
  return "$status"
}
run_shuffled() {
  local name=$1 shards=$2 shard=$3 log=shuffled/$1.$3.log status=0
  local args=(--gtest_shuffle --gtest_repeat=2 "--gtest_random_seed=$shuffle_seed" --gtest_brief=1)
  run_logged build/default "$log" env GTEST_TOTAL_SHARDS="$shards" GTEST_SHARD_INDEX="$shard" \
    timeout 900 "./tests/$name" "${args[@]}" || status=$?
  ((status == 0)) && return 0
  echo "FAILED shuffled: $name shard $shard of $shards with seed $shuffle_seed (exit $status); output in" \
    "build/default/$log; replay: (cd build/default && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard" \
    "./tests/$name ${args[*]})"
  return 1
}

# Every sanitizer test in a process of its own, as ctest runs them, but forked from one started process
# per shard (tests/support/TestMain.cpp): a new process of the sanitizer build takes most of a second to
# start. A failed test's output stays in build/asan/tests-each/.
run_each() {
  local name=$1 shards=$2 shard=$3 log=tests-each/$1.$3.log status=0
  # The road tests play whole roads, several times slower under the sanitizers: a longer limit than the
  # default build's 120 s (ORVANE_FORK_TIMEOUT set outside wins).
  run_logged build/asan "$log" env ORVANE_FORK_EACH=1 ORVANE_FORK_SHARDS="$shards" ORVANE_FORK_SHARD="$shard" \
    ORVANE_FORK_TIMEOUT="${ORVANE_FORK_TIMEOUT:-600}" "./tests/$name" || status=$?
  ((status == 0)) && return 0
  echo "FAILED under the sanitizers: $name shard $shard of $shards (exit $status); output in build/asan/$log;" \
    "replay one test: (cd build/asan && ./tests/$name --gtest_filter=NAME)"
  return 1
}
export -f run_logged run_shuffled run_each
export shuffle_seed

echo "Waiting for the sanitizer build"
if ! wait "$asan_build"; then
  grep -E -B2 -A12 'error:|FAILED:' build/asan/build.log | head -n 120 || tail -n 60 build/asan/build.log
  echo "The sanitizer build failed: its whole output is in build/asan/build.log" >&2
  exit 1
fi
trap - EXIT
echo "Sanitizer build done"

# The shuffled and the sanitizer shards share one pool of processes, the executables with the most
# shards first.
echo "Shuffled run of every test executable (seed $shuffle_seed) and sanitizer run of every test, each in its own process"
if ! { plan_shards build/asan 8 6 0.4 | awk '{ print "run_each", $0 }'
       plan_shards build/default 10 2 0.01 | awk '{ print "run_shuffled", $0 }'; } | sort -k3,3nr |
  awk '{ for (i = 0; i < $3; ++i) print $1, $2, $3, i }' | xargs -P "$jobs" -L 1 bash -c '"$@"' _; then
  echo "Shuffled or sanitizer run failed (seed $shuffle_seed): see the tests named above" >&2
  exit 1
fi
echo "Shuffled run passed (seed $shuffle_seed)"
echo "Sanitizer run passed"
