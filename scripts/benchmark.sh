#!/usr/bin/env bash
# Measures the release build: the benchmarks of tests/benchmarks (arguments go to them), then,
# on a virtual screen, launch time and peak memory beside those of an empty Qt window.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ -z ${ON_VIRTUAL_SCREEN:-} ]]; then
    scripts/install-packages.sh build test bench
    cmake --preset release -DBUILD_TESTING=ON >/dev/null
    cmake --build --preset release
    QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="*.warning=false" build/bin/quillon-benchmarks "$@"
    ON_VIRTUAL_SCREEN=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" "$0"
fi

bin=$PWD/build/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb

peak_kib() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# launch TITLE PROGRAM: milliseconds until the window shows, and the process id
launch() { "$bin/quillon-launch-timer" "$@"; }
end() {
    kill "$1"
    # Nobody may reap it, so a zombie counts as gone.
    while grep -qs '^State:[[:space:]]*[^Z]' "/proc/$1/status"; do sleep 0.05; done
}

runs=11
empty_times=() program_times=()
for ((run = 0; run < runs; ++run)); do
    read -r ms pid < <(launch "Empty Qt window" "$bin/quillon-empty-window")
    empty_times+=("$ms")
    empty_kib=$(peak_kib "$pid")
    end "$pid"

    read -r ms pid < <(launch "Quillon Configurator" "$bin/quillon-configurator")
    program_times+=("$ms")
    end "$pid"
done
empty_ms=$(printf '%s\n' "${empty_times[@]}" | median)
program_ms=$(printf '%s\n' "${program_times[@]}" | median)

# Peak memory with the largest model open: the BZ630 is the last of 14 on the picture screen,
# which takes no keys while it looks for ports.
read -r _ pid < <(launch "Quillon Configurator" "$bin/quillon-configurator")
picture=$(xdotool search --sync --name '^Quillon Configurator$')
sleep 1
xdotool windowfocus --sync "$picture" key --delay 50 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
start=$(xdotool search --sync --name '^Start$')
xdotool windowfocus --sync "$start" key Return
xdotool search --sync --name '^BZ630' >/dev/null
sleep 2
program_kib=$(peak_kib "$pid")
end "$pid"

awk -v e="$empty_ms" -v p="$program_ms" -v ek="$empty_kib" -v pk="$program_kib" 'BEGIN {
    printf "launch to picture screen  %6.1f ms   empty Qt window %6.1f ms   ratio %.2f (at most 1.5)\n", p, e, p / e
    printf "peak memory, BZ630 open   %6.1f MiB  empty Qt window %6.1f MiB  ratio %.2f (at most 2)\n", pk / 1024, ek / 1024, pk / ek
}'
