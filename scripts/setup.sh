#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds the normal and
# the sanitizer trees. Safe to run again: it installs only what is missing.
#   --with-sanitizers  also the sanitizer tree and the fuzz targets (clang)
#   --programs         only the programs and tools (what ./run.sh needs), not
#                      the tests and benchmarks
#   --quiet            the build's output goes to build/build.log, shown only
#                      when the build fails
set -euo pipefail
cd "$(dirname "$0")/.."

sanitizers=no
quiet=no
targets=()
for arg in "$@"; do
  case "$arg" in
    --with-sanitizers) sanitizers=yes ;;
    --quiet) quiet=yes ;;
    --programs) targets=(--target vxrt vxaws vxazl vxnav rxsim vxprint man_pages) ;;
    *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

packages=(build-essential cmake pkg-config libncurses-dev libgtest-dev
          libgmock-dev libbenchmark-dev zlib1g-dev libisal-dev libzip-dev unzip libpng-dev tmux
          libpugixml-dev gpsbabel libxml2-utils
          libsdl2-dev xvfb xterm
          clang-14 libfuzzer-14-dev clang-format-14
          help2man man-db desktop-file-utils bash-completion dpkg-dev file lintian
          libcairo2-dev poppler-utils fonts-dejavu-core)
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
# build_tree DIR CMAKE-OPTIONS...: the targets asked for (all by default).
build_tree() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs" "${targets[@]}"
}
if [ "$quiet" = yes ]; then
  log=build/build.log
  mkdir -p build
  # Said only when there is real work ahead: the first build takes minutes.
  [ -x build/bin/vxrt ] || echo "Building the programs (minutes the first time; output in $log)..."
  if ! build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
    cat "$log" >&2
    echo "setup.sh: the build failed; its output is above and in $log" >&2
    exit 1
  fi
else
  build_tree build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
if [ "$sanitizers" = yes ]; then
  targets=()
  build_tree build-asan -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON
  cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVX_FUZZ=ON >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
fi
