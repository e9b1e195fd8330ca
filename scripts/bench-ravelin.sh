#!/usr/bin/env bash
# Builds and runs ravelin's benchmarks: tagged text on a 1 MB text, then the start-up time of the
# main window and the memory of ten panes with one page loaded.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target taggedtext_bench startup_bench -j "${JOBS:-2}"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
[ "$(id -u)" -eq 0 ] && export QTWEBENGINE_DISABLE_SANDBOX=1
"$build/bench/ravelin/taggedtext_bench" "$@"
"$build/bench/ravelin/startup_bench"
