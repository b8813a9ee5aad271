#!/usr/bin/env bash
# Sets everything up and runs the whole test suite, plain and under sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --with-sanitizers
# Unformatted code fails the run before any test (scripts/check-format.sh --fix).
scripts/check-format.sh
# Parts include each other one way only (docs/planner.md, docs/worksheet-design.md).
scripts/check-includes.sh
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build --output-on-failure -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure -j "$jobs"
# Every file reader for a moment under the fuzzer (scripts/fuzz.sh for long runs).
scripts/fuzz.sh --runs 200
