#!/usr/bin/env bash
# What the drop zone costs while nothing happens: a desktop Vexlo of its own
# (isolated HOME and XDG folders) on a private Xvfb, left alone with the drop zone
# on and collapsed, then again with it off. Prints the processor time the Vexlo
# process used per minute in each case (aria2c, its child, is not counted).
#
# Usage: bench/bench_idle_dropzone.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_IDLE_SECONDS (default 60), the time measured in each case.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${VEXLO_BENCH_IDLE_SECONDS:-60}
vexlo=$build/bin/vexlo
[ -x "$vexlo" ] || { echo "no $vexlo: build first" >&2; exit 1; }
command -v Xvfb > /dev/null || { echo "Xvfb is missing (scripts/install-deps installs it)" >&2; exit 1; }

root=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
    wait 2> /dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3> "$root/display" 2> /dev/null &
pids+=($!)
for _ in $(seq 50); do [ -s "$root/display" ] && break; sleep 0.2; done
export DISPLAY=":$(head -n1 "$root/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# Processor time of a process so far, in clock ticks (user + system).
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

measure() {
    local enabled=$1 home="$root/$1"
    mkdir -p "$home/config/Vexlo" "$home/data" "$home/runtime"
    chmod 700 "$home/runtime"
    printf '[General]\nnotchDropEnabled=%s\n' "$enabled" > "$home/config/Vexlo/Vexlo.conf"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
        "$vexlo" > /dev/null 2>&1 &
    local pid=$!
    pids+=("$pid")
    # Start-up (aria2c, the windows) is not what is measured.
    sleep 10
    local before after
    before=$(ticks "$pid")
    sleep "$seconds"
    after=$(ticks "$pid")
    kill "$pid"
    wait "$pid" 2> /dev/null || true
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v e="$enabled" \
        'BEGIN { printf "drop zone %-5s  %.3f s of processor time per minute idle\n", (e == "true" ? "on:" : "off:"), t / hz * 60 / s }'
}

measure true
measure false
