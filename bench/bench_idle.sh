#!/usr/bin/env bash
# An idle Vexlo: a headless instance with nothing to download, left alone for a minute
# once it has settled. Prints the CPU time Vexlo and its aria2c used together in that
# minute, and how many bytes crossed the RPC connection (the socket counters of aria2c's
# RPC port), which should be none.
#
# Usage: bench/bench_idle.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_IDLE (seconds watched, default 60).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${VEXLO_BENCH_IDLE:-60}
vexlo=$build/bin/vexlo
[ -x "$vexlo" ] || { echo "no $vexlo: build first" >&2; exit 1; }

source "$(dirname "$0")/lib/loopback.sh"

work=$(mktemp -d /tmp/vexlo-bench-idle.XXXXXX)
vexlo_pid=
cleanup() {
    stop_vexlo "$vexlo" "$vexlo_pid"
    rm -rf "$work"
}
trap cleanup EXIT

# User and system CPU time of a process, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Bytes received by aria2c on its RPC port so far, as the kernel counts them per socket.
rpc_bytes() {
    ss -tinH "sport = :$1" 2> /dev/null | grep -o 'bytes_received:[0-9]*' | cut -d: -f2 | awk '{ s += $1 } END { print s + 0 }'
}

isolate_vexlo "$work"
start_vexlo "$vexlo"
rpc_port=$(tr '\0' '\n' < "/proc/$engine_pid/cmdline" | sed -n 's/^--rpc-listen-port=//p')
sleep 3
hz=$(getconf CLK_TCK)
before=$(($(ticks "$vexlo_pid") + $(ticks "$engine_pid")))
bytes_before=$(rpc_bytes "$rpc_port")
sleep "$seconds"
after=$(($(ticks "$vexlo_pid") + $(ticks "$engine_pid")))
bytes_after=$(rpc_bytes "$rpc_port")
printf 'idle for %d s: CPU %.2f s per minute (Vexlo and aria2c), %d bytes received by aria2c over RPC\n' "$seconds" \
    "$(calc "($after - $before) / $hz * 60 / $seconds")" "$((bytes_after - bytes_before))"
