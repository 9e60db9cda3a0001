#!/usr/bin/env bash
# Configures and builds the suite into the folder given (default: build).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
cmake -S "$top" -B "$dir" -G Ninja >/dev/null
cmake --build "$dir"
