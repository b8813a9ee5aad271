#!/usr/bin/env bash
# Checks that the parts of a program include each other one way only, as
# docs/planner.md and docs/worksheet-design.md draw them. Prints every include
# that goes the wrong way and exits 1 when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

failures=0

# check_parts ROOT PART=ALLOWED...
# A part is a folder under src/ROOT ("." for the files of src/ROOT itself);
# ALLOWED lists, comma-separated, the parts its files may include besides
# their own ("*" for any). An include of a part not listed is reported.
check_parts() {
  local root=$1
  shift
  declare -A allowed=()
  local spec part
  for spec in "$@"; do
    allowed[${spec%%=*}]=${spec#*=}
  done
  local file line path target
  while IFS= read -r file; do
    part=${file#src/"$root"/}
    if [[ $part == */* ]]; then part=${part%%/*}; else part=.; fi
    if [[ -z ${allowed[$part]+set} ]]; then
      echo "src/$root/$part: a folder docs/ does not place (add it to scripts/check-includes.sh)"
      failures=$((failures + 1))
      continue
    fi
    while IFS= read -r line; do
      path=${line#\"}
      path=${path%%\"*}
      target=${path#"$root"/}
      if [[ $target == */* ]]; then target=${target%%/*}; else target=.; fi
      [[ $target == "$part" || ${allowed[$part]} == "*" ]] && continue
      [[ ",${allowed[$part]}," == *",$target,"* ]] && continue
      echo "$file: includes $path (src/$root/$part may include: ${allowed[$part]:-nothing of $root})"
      failures=$((failures + 1))
    done < <(grep -E "^#include \"$root/" "$file" | sed 's/^#include //' || true)
  done < <(find "src/$root" -name '*.h' -o -name '*.cpp' | sort)
}

# The planner: docs/planner.md, "Which way the calls go". "." is the context.
check_parts planner \
  run='*' \
  victor_chart=airways,chart,print,. \
  selection_screen=selection,airways,chart,print,. \
  selection=. \
  airways=. \
  chart=. \
  print=. \
  .=

# The worksheet: docs/worksheet-design.md, "Which way the includes go".
# "." is the program's edge (main), which may use every part.
check_parts worksheet \
  .='*' \
  commands=run,chain,route_io,rows,library \
  screens=run,chain,route_io,rows,library \
  run=chain,rows,library \
  chain=rows,library \
  route_io=rows,library \
  rows=library \
  library=

# The worksheet reaches the host only through the stand-in PC and the
# program's edge in src/app (app/host_edge.h).
while IFS= read -r hit; do
  echo "$hit: the worksheet includes nothing of pc/host (the edge is app/host_edge.h)"
  failures=$((failures + 1))
done < <(grep -rnE '^#include "pc/host/' src/worksheet || true)

if ((failures > 0)); then
  echo "$failures include(s) against the one-way order of the parts"
  exit 1
fi
