#!/usr/bin/env bash
# Builds the game and plays it headless on the bundled content. Extra arguments go to the runner.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(scripts/build-jobs.sh)" --target orvane
exec build/default/apps/orvane/orvane "$@"
