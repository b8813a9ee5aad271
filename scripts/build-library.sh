#!/usr/bin/env bash
# Rebuilds the bundled navigation library in data/ from the X-Plane files in
# data/navdata/ (contiguous United States), building vxnav first if needed.
# BUILD_DIR chooses the build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=${BUILD_DIR:-build}
jobs=$(nproc 2>/dev/null || echo 2)
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" --target vxnav -j "$jobs"

"$build_dir/bin/vxnav" --input data/navdata --output data --preset us
