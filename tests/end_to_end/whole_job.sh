#!/usr/bin/env bash
# Drives the real program by its keyboard, on a virtual screen, through one whole job: pick a
# model, edit, save, download, start afresh, upload, export the report, and find the edit in it.
#
# usage: whole_job.sh PROGRAM SIMULATOR
set -euo pipefail

if [[ -z ${ON_VIRTUAL_SCREEN:-} ]]; then
    ON_VIRTUAL_SCREEN=1 exec xvfb-run --auto-servernum --server-args="-screen 0 1366x768x24" "$0" "$@"
fi

program=$(realpath "$1")
simulator=$(realpath "$2")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$scratch"' EXIT
cd "$scratch"
export HOME=$scratch XDG_RUNTIME_DIR=$scratch QT_QPA_PLATFORM=xcb
unset XDG_DATA_HOME XDG_CONFIG_HOME

active_title() { xdotool getactivewindow getwindowname 2>/dev/null; }

await() {
    for _ in {1..600}; do
        "$@" && return
        sleep 0.1
    done
    echo "Gave up waiting for: $* (the active window is \"$(active_title)\")" >&2
    exit 1
}

title_is() { [[ $(active_title) == "$1" ]]; }
manager_is_up() { xdotool get_num_desktops &>/dev/null; }
press() { xdotool key --delay 150 "$@"; }
enter() { xdotool type --delay 20 "$1" && press Return; }

# in_window TITLE COMMAND...
in_window() {
    await title_is "$1"
    sleep 0.3
    "${@:2}"
}

# The picture screen takes no keys while it looks for ports, so this one is repeated.
choose_first_model() {
    title_is "Start" || { title_is "Quillon Configurator" && press Return && sleep 1 && false; }
}

openbox &>/dev/null &
await manager_is_up
"$simulator" Q420 >/dev/null &
await test -L .local/share/quillon-configurator/com1
"$program" &
program_id=$!

main="Q420 - Quillon Configurator"
await choose_first_model
in_window "Start" press Return

# The sixth page is Control Parameters, and its first box the proportional band.
in_window "$main" press alt+w Down Down Down Down Down Return Tab
enter 73.9
in_window "Q420* - Quillon Configurator" press ctrl+s
in_window "Save as" enter "$scratch/plant"
await test -s plant.420

in_window "$main" press alt+c d
in_window "Quillon Ltd" press alt+y
in_window "Please check" press Return
await title_is "Preparing Data for Downloading"

in_window "$main" press ctrl+n alt+c u
await title_is "Uploading"

in_window "$main" press alt+r e
in_window "Text file name" enter "$scratch/report.txt"
await test -s report.txt

in_window "$main" press ctrl+q
wait "$program_id"

grep -q "Current Instrument" report.txt
grep -q "proportional band heat.*73\.9" report.txt
echo "The edit came back from the instrument and stands in the report."
