#!/usr/bin/env bash
# Installs what is missing, builds the tests and runs them. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh build test
cmake --preset release -DBUILD_TESTING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}"
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
