#!/usr/bin/env bash
# Fails when a C++ file of ours is not in the style of .clang-format.
#   --fix  formats them in place instead
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14
command -v "$format" >/dev/null || format=clang-format
# The embedded fonts are written by scripts/embed-fonts.py.
generated='^src/pc/fonts/cp437_fonts\.cpp$'
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v -E "$generated")
else
  mapfile -t files < <(find src tools tests bench fuzz -name '*.cpp' -o -name '*.h' | sort |
                       grep -v -E "$generated")
fi
if [ "${1:-}" = --fix ]; then
  "$format" -i "${files[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! "$format" --dry-run -Werror "${files[@]}" 2>"$report"; then
  grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u |
    sed 's/^/not formatted: /' >&2
  echo "check-format: scripts/check-format.sh --fix formats them" >&2
  exit 1
fi
