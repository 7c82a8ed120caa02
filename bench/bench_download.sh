#!/usr/bin/env bash
# Whole-program throughput: a 1 GiB loopback download added with `vexlo add` and
# followed until the file is filed in its category folder, against bare aria2c run
# with the very options Vexlo gives it (read from the command line of the aria2c the
# running instance started, RPC options left out) and the job options Vexlo adds for
# a plain link (--continue=true, --dir).
#
# Usage: bench/bench_download.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_SIZE (bytes, default 1073741824), VEXLO_BENCH_RUNS (default 3).
#
# The file is served by nginx from a temporary folder: the Python fixture server
# generates its bytes in Python and would be the bottleneck for both sides, hiding any
# difference. When nginx is missing it is installed from Debian's packages (with
# service start-up blocked, so nothing else ever listens); it only ever listens on
# 127.0.0.1 here.
#
# Three figures per side, medians of the runs:
#   bare aria2c   launch to the file being whole (aria2c's own exit, which also
#                 saves its DHT table and so on, comes later and is shown per run)
#   vexlo engine  `vexlo add` to the moment aria2c inside Vexlo finished the file
#   vexlo filed   `vexlo add` to the file in its category folder, which is when Vexlo
#                 reports the download completed (on aria2's own notification)
# The ratios are throughput ratios (bare time / Vexlo time; 1.00 means as fast).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
size=${VEXLO_BENCH_SIZE:-1073741824}
runs=${VEXLO_BENCH_RUNS:-3}
vexlo=$build/bin/vexlo
[ -x "$vexlo" ] || { echo "no $vexlo: build first" >&2; exit 1; }
command -v aria2c > /dev/null || { echo "aria2c is missing" >&2; exit 1; }

source "$(dirname "$0")/lib/loopback.sh"
ensure_nginx

work=$(mktemp -d /tmp/vexlo-bench-download.XXXXXX)
nginx_pid=
vexlo_pid=
cleanup() {
    stop_vexlo "$vexlo" "$vexlo_pid"
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The file, and nginx serving it on loopback only.
mkdir -p "$work/www"
head -c "$size" /dev/urandom > "$work/www/bench.bin"
serve_folder "$work"
port=$nginx_port

# A headless Vexlo of its own, isolated from the user's.
isolate_vexlo "$work"
start_vexlo "$vexlo"

# Vexlo's aria2c options, less those that make it an RPC server tied to Vexlo.
bare_options=()
while IFS= read -r -d '' argument; do
    case "$argument" in
        --enable-rpc* | --rpc-* | --stop-with-process=* | --dht-file-path=* | --listen-port=* | --dht-listen-port=*) ;;
        --*) bare_options+=("$argument") ;;
    esac
done < "/proc/$engine_pid/cmdline"
# Ports and files of its own: the instance's aria2c holds Vexlo's.
bare_port=$(free_port)
bare_options+=("--dht-file-path=$work/bare-dht.dat" "--listen-port=$bare_port" "--dht-listen-port=$bare_port")

incomplete=$HOME/Documents/Vexlo/.Incomplete
filed=$HOME/Documents/Vexlo/Programs

# The moment FOLDER/bench.bin is whole and aria2c has let go of it (its control file
# gone); polled every 10 ms the same way for both sides.
finished() { [ -e "$1/bench.bin" ] && [ ! -e "$1/bench.bin.aria2" ] && [ "$(stat -c %s "$1/bench.bin" 2> /dev/null || echo 0)" = "$size" ]; }

bare_times=()
bare_exit_times=()
engine_times=()
filed_times=()
run_bare() {
    # Bare aria2c.
    rm -rf "$work/bare" && mkdir -p "$work/bare"
    start=$(now)
    aria2c "${bare_options[@]}" --continue=true --dir="$work/bare" "http://127.0.0.1:$port/bench.bin" > /dev/null &
    bare_pid=$!
    until finished "$work/bare"; do sleep 0.01; done
    done_at=$(now)
    wait "$bare_pid"
    exit_at=$(now)
    cmp -s "$work/bare/bench.bin" "$work/www/bench.bin" || { echo "bare aria2c's copy differs from the served file" >&2; exit 1; }
    bare_times+=("$(calc "$done_at - $start")")
    bare_exit_times+=("$(calc "$exit_at - $start")")
    rm -rf "$work/bare"
}

run_vexlo() {
    # Vexlo: a new link each run, so it is never taken for a repeat.
    link="http://127.0.0.1:$port/bench.bin?run=$run"
    start=$(now)
    "$vexlo" add "$link" > /dev/null
    engine_end=
    while :; do
        if [ -z "$engine_end" ] && finished "$incomplete"; then
            engine_end=$(now)
        fi
        if [ -e "$filed/bench.bin" ] && [ "$(stat -c %s "$filed/bench.bin")" = "$size" ]; then
            end=$(now)
            break
        fi
        sleep 0.01
    done
    # Filed between two looks: the engine finished no later than that.
    [ -n "$engine_end" ] || engine_end=$end
    engine_times+=("$(calc "$engine_end - $start")")
    filed_times+=("$(calc "$end - $start")")
    cmp -s "$filed/bench.bin" "$work/www/bench.bin" || { echo "Vexlo's copy differs from the served file" >&2; exit 1; }
    rm -f "$filed/bench.bin"
}

for run in $(seq "$runs"); do
    # Alternate which side goes first, so that neither always finds the caches warmer.
    if [ $((run % 2)) = 1 ]; then run_bare; run_vexlo; else run_vexlo; run_bare; fi
    printf 'run %d: bare aria2c %.2f s (exited at %.2f s), vexlo engine %.2f s, vexlo filed %.2f s\n' "$run" \
        "${bare_times[-1]}" "${bare_exit_times[-1]}" "${engine_times[-1]}" "${filed_times[-1]}"
done

bare=$(printf '%s\n' "${bare_times[@]}" | median)
engine=$(printf '%s\n' "${engine_times[@]}" | median)
filed_time=$(printf '%s\n' "${filed_times[@]}" | median)
mib=$(calc "$size / 1048576")
printf '\n%-34s %8s %10s %16s\n' "$(awk "BEGIN { printf \"%g\", $size / 1048576 }") MiB over loopback (median of $runs)" "time s" "MiB/s" "ratio to bare"
printf '%-34s %8.2f %10.0f %16s\n' "bare aria2c, Vexlo's options" "$bare" "$(calc "$mib / $bare")" "1.00"
printf '%-34s %8.2f %10.0f %16.3f\n' "vexlo add -> aria2c finished" "$engine" "$(calc "$mib / $engine")" \
    "$(calc "$bare / $engine")"
printf '%-34s %8.2f %10.0f %16.3f\n' "vexlo add -> completed and filed" "$filed_time" "$(calc "$mib / $filed_time")" \
    "$(calc "$bare / $filed_time")"
