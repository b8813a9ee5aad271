#!/usr/bin/env bash
# Sets everything up and starts the worksheet in this terminal.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --quiet --programs
exec scripts/start-demo.sh "$@"
