#!/usr/bin/env bash
# Builds and runs the URL list benchmark: a generated list of 100,000 entries in 50
# categories; prints the timings of the list commands and the memory of the open list.
# Extra arguments go to the benchmark (for example --benchmark_filter=Open).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target urllist_bench -j "${JOBS:-2}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
exec "$build/bench/urllist/urllist_bench" "$@"
