#!/usr/bin/env bash
# Times cropwell's resampler (Lanczos3, single thread) on a 6000x4000 picture for the two
# thumbnail jobs, and Pillow's resize(LANCZOS) on the same picture in the same run.
# Usage: scripts/bench-cropwell.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
bash scripts/install-deps.sh
if [ ! -f "$build/build.ninja" ]; then
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target bench_resample -j "${JOBS:-2}"

# The picture is generated once, always the same (fixed seed).
picture="$build/bench-data/plasma-6000x4000.bmp"
if [ ! -f "$picture" ]; then
    mkdir -p "$(dirname "$picture")"
    echo "Generating $picture ..."
    convert -seed 42 -size 6000x4000 plasma:fractal -type TrueColor "BMP3:$picture.tmp"
    mv "$picture.tmp" "$picture"
fi

stretch_json="$(mktemp)"
trap 'rm -f "$stretch_json"' EXIT
"$build/bench/imaging/bench_resample" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_out="$stretch_json" \
    --benchmark_out_format=json "$picture" >/dev/null

# Debian's python3-pil belongs to the system interpreter, whatever else is on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" - "$picture" "$stretch_json" <<'PY'
import json, statistics, sys, time
from PIL import Image

picture, stretch_json = sys.argv[1], sys.argv[2]
stretch = {}
for b in json.load(open(stretch_json))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        size = b["name"].split("/")[1:3]
        stretch[(int(size[0]), int(size[1]))] = b["real_time"]  # milliseconds

image = Image.open(picture).convert("RGB")
image.load()
pillow = {}
for size in stretch:
    runs = []
    for _ in range(5):
        start = time.perf_counter()
        image.resize(size, Image.LANCZOS)
        runs.append((time.perf_counter() - start) * 1000)
    pillow[size] = statistics.median(runs)

print(f"Lanczos3, single thread, {image.width}x{image.height} RGB (median of 5)")
print(f"{'job':>18} {'Stretch ms':>11} {'Pillow ms':>10} {'Pillow/Stretch':>15}")
for size in sorted(stretch, reverse=True):
    job = f"-> {size[0]}x{size[1]}"
    print(f"{job:>18} {stretch[size]:11.1f} {pillow[size]:10.1f} {pillow[size] / stretch[size]:15.2f}")
PY
