#!/usr/bin/env bash
# Runs the libFuzzer targets built in build-fuzz/ (scripts/setup.sh --with-fuzz)
# on their seed corpora in fuzz/corpus/.
#
#   scripts/fuzz.sh [--runs N] [TARGET...]
#       N inputs for each target (default 200): the short run of ./test.sh.
#   scripts/fuzz.sh --time SECONDS [--jobs J] [TARGET...]
#       each target for SECONDS (J targets at a time, default 4); prints the
#       number of runs and what was found.
#
# New inputs are kept in build-fuzz/corpus/TARGET (the seeds stay as they
# are), inputs that crash in build-fuzz/findings/TARGET-*, logs of long runs
# and of failures in build-fuzz/logs/TARGET.log. A finding is run again with
#   build-fuzz/bin/TARGET build-fuzz/findings/TARGET-crash-...
set -euo pipefail
cd "$(dirname "$0")/.."

runs=200
seconds=
jobs=4
targets=()
while [ $# -gt 0 ]; do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --time) seconds=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    -*) echo "usage: $0 [--runs N | --time SECONDS [--jobs J]] [TARGET...]" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
if [ ${#targets[@]} -eq 0 ]; then
  for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done
fi

mkdir -p build-fuzz/logs build-fuzz/findings
# run_one TARGET CORPUS-FOLDER libFuzzer-options...
run_one() {
  local target=$1 corpus=$2; shift 2
  local binary=build-fuzz/bin/$target
  [ -x "$binary" ] || { echo "$target: not built (scripts/setup.sh --with-fuzz)"; return 1; }
  mkdir -p "$corpus"
  local log=$logs/$target.log
  if "$binary" "$@" -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 \
       "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
    echo "$target: $(grep -a -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, nothing found"
  else
    cp "$log" build-fuzz/logs/ 2>/dev/null || true
    echo "$target: FOUND a failure, see build-fuzz/logs/$target.log"
    grep -a -m3 -E "ERROR|runtime error|Test unit written" "$log" || tail -5 "$log"
    return 1
  fi
}

failed=0
if [ -z "$seconds" ]; then
  # From the seeds alone, so that a short run stays short and repeatable.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  logs=$scratch/logs
  mkdir -p "$logs"
  for t in "${targets[@]}"; do run_one "$t" "$scratch/$t" -runs="$runs" || failed=1; done
else
  logs=build-fuzz/logs
  export logs
  export -f run_one
  printf '%s\n' "${targets[@]}" |
    xargs -P "$jobs" -I{} bash -c 'run_one "$1" "build-fuzz/corpus/$1" -max_total_time="$2"' \
      _ {} "$seconds" || failed=1
fi
exit $failed
