#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds the normal
# tree; --with-sanitizers also the sanitizer tree and the fuzz targets (clang).
# Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev
          libgmock-dev libbenchmark-dev zlib1g-dev libpng-dev tmux
          clang-14 libfuzzer-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
build_tree() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}
build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ "${1:-}" = "--with-sanitizers" ]; then
  build_tree build-asan -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
fi
