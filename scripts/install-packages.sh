#!/usr/bin/env bash
# Installs the Debian packages that are missing for the named jobs: build, test, ci, fuzz, tidy,
# bench.
set -euo pipefail

declare -A needs=(
    [build]="g++ cmake ninja-build sqlite3 qt6-base-dev qt6-serialport-dev qt6-qpa-plugins
             libqt6sql6-sqlite libgl-dev fonts-dejavu-core"
    [test]="libgtest-dev libgmock-dev libbenchmark-dev libmodbus-dev pkg-config"
    [ci]="clang-format xvfb xauth xdotool openbox dpkg-dev file"
    [fuzz]="clang-16 libclang-rt-16-dev"
    [tidy]="clang-16 clang-tidy-16"
    [bench]="libxcb1-dev xvfb xauth xdotool"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: assuming that Qt 6, CMake, Ninja and sqlite3 are installed."
    exit 0
fi

missing=()
for job in "$@"; do
    for package in ${needs[$job]}; do
        status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
        [[ $status == installed ]] || missing+=("$package")
    done
done
((${#missing[@]})) || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
