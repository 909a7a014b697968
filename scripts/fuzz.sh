#!/usr/bin/env bash
# Fuzzes the readers of configuration files, card files and "setup.cfg" for some seconds (300).
# Further arguments go to libFuzzer, such as -jobs=4 -workers=4. An input that it finds becomes a
# case in the tests once its fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build test fuzz
cmake --preset debug -B build-fuzz -DQUILLON_FUZZER=ON -DCMAKE_CXX_COMPILER=clang++-16 \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build build-fuzz --target quillon-fuzzer

cd build-fuzz
mkdir -p corpus
cp share/quillon-configurator/*std.* corpus/
head -c 7562 /dev/zero >corpus/bz630.cfg
head -c 3023 /dev/zero >corpus/tw420a.cfg
printf '1$00$00,-1,0,2\r\n' >corpus/setup.cfg
# With the default quarantine of freed memory, the allocator's footprint creeps past the fuzzer's
# memory limit in long runs, which then end in a false out-of-memory.
ASAN_OPTIONS="${ASAN_OPTIONS:-quarantine_size_mb=16}" \
    bin/quillon-fuzzer corpus -max_len=9000 -max_total_time="${1:-300}" "${@:2}"
