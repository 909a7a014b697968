#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/install-packages.sh" build
(
    cd "$root"
    [[ -f build/build.ninja ]] || cmake --preset release -DBUILD_TESTING=OFF
    cmake --build --preset release
)
exec "$root/build/bin/quillon-configurator" "$@"
