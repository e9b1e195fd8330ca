#!/usr/bin/env bash
# Page-model benchmark: one property read, one batched walk and 500 writes on a 500-field page
# served locally, in an offscreen browser pane.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if [ ! -f build/build.ninja ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build build --target bench_pagemodel -j "${JOBS:-2}"
build/bench/pagemodel/bench_pagemodel "$@"
