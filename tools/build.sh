#!/usr/bin/env bash
# Configures and builds the suite into the folder given (default: build); further arguments go
# to the configure (tools/build.sh build-asan -DSUITE_SANITIZE=ON).
# SUITE_BUILD_JOBS, when set, limits the compilations run at once.
# Where ccache is installed, compilations are cached by paths relative to the
# checkout, so several checkouts of the suite share one cache.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$top/build}
shift $(( $# > 0 ? 1 : 0 ))
launcher=()
if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
cmake --build "$dir" ${SUITE_BUILD_JOBS:+-j "$SUITE_BUILD_JOBS"}
