#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy: readability and bug-prone checks, function
# size and cognitive complexity limits) over the files given, or over every
# source file of src/ and tools/. Needs a configured build/ for the compile
# commands. Prints the warnings; exits 1 when there are any.
#   scripts/tidy.sh src/worksheet/screens/route_screen_keys.cpp
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=clang-tidy-14
command -v "$tidy" >/dev/null || tidy=clang-tidy
[ -f build/compile_commands.json ] || { echo "tidy.sh: configure build/ first (./test.sh does)" >&2; exit 2; }
if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files 'src/*.cpp' 'tools/*.cpp' | grep -v '^src/pc/fonts/')
fi
jobs=$(nproc 2>/dev/null || echo 2)
out=$(printf '%s\n' "${files[@]}" | xargs -P "$jobs" -n 4 "$tidy" -p build --quiet 2>/dev/null |
      grep -E ': (warning|error):' | sort -u || true)
[ -z "$out" ] && exit 0
echo "$out"
exit 1
