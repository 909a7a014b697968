#!/usr/bin/env bash
# Runs clang-tidy, with the checks of .clang-tidy, over the program and its tools.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build tidy
# Clang cannot read the precompiled headers of a GCC build.
cmake --preset debug -B build-tidy -DBUILD_TESTING=OFF -DCMAKE_CXX_COMPILER=clang++-16 \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
run-clang-tidy-16 -p build-tidy -quiet -j "${JOBS:-$(nproc)}" "^$PWD/(src|tools)/" 2>&1 |
    { grep -v -e '^clang-tidy' -e 'warnings generated' || true; }
