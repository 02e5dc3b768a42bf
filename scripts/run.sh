#!/usr/bin/env bash
# Builds the game and plays it headless on the bundled content. Extra arguments go to the runner;
# `--roads [--seed N] [--keep DIR]` plays every bundled road in turn instead (scripts/roads.sh).
# The build is the default one, which scripts/test.sh builds and tests too; its output goes to stderr,
# so what the game prints stays alone on stdout.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh >&2
cmake --preset default >/dev/null
jobs=$(scripts/build-jobs.sh)
echo "Building the game in build/default with $jobs jobs: the first build takes about 4 minutes on 15 cores" \
  "(longer on fewer), later ones only what changed." >&2
cmake --build --preset default -j "$jobs" --target orvane >&2
if [[ ${1:-} == --roads ]]; then
  shift
  exec scripts/roads.sh "$@"
fi
exec build/default/apps/orvane/orvane "$@"
