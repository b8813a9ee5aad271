#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds the normal and
# the sanitizer trees. Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev
          libgmock-dev libbenchmark-dev zlib1g-dev libpng-dev tmux
          libpugixml-dev gpsbabel libxml2-utils)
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
fi
