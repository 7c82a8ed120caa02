#!/usr/bin/env bash
# A server that limits every connection to 2 MB/s: a 64 MiB file fetched by curl over one
# connection against `vexlo add` until the file is completed and filed, where aria2c
# splits it over the connections Vexlo allows. The ratio is curl's time over Vexlo's.
#
# Usage: bench/bench_throttled.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_SIZE (bytes, default 67108864), VEXLO_BENCH_RUNS (default 3),
#              VEXLO_BENCH_RATE (nginx's limit_rate, default 2m).
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
size=${VEXLO_BENCH_SIZE:-67108864}
runs=${VEXLO_BENCH_RUNS:-3}
rate=${VEXLO_BENCH_RATE:-2m}
vexlo=$build/bin/vexlo
[ -x "$vexlo" ] || { echo "no $vexlo: build first" >&2; exit 1; }
command -v curl > /dev/null || { echo "curl is missing" >&2; exit 1; }

source "$(dirname "$0")/lib/loopback.sh"
ensure_nginx

work=$(mktemp -d /tmp/vexlo-bench-throttled.XXXXXX)
nginx_pid=
vexlo_pid=
cleanup() {
    stop_vexlo "$vexlo" "$vexlo_pid"
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/www"
head -c "$size" /dev/urandom > "$work/www/bench.bin"
serve_folder "$work" "limit_rate $rate;"
port=$nginx_port

isolate_vexlo "$work"
start_vexlo "$vexlo"
filed=$HOME/Documents/Vexlo/Programs

curl_times=()
vexlo_times=()
for run in $(seq "$runs"); do
    start=$(now)
    curl -s -o "$work/curl.bin" "http://127.0.0.1:$port/bench.bin"
    curl_times+=("$(calc "$(now) - $start")")
    cmp -s "$work/curl.bin" "$work/www/bench.bin" || { echo "curl's copy differs from the served file" >&2; exit 1; }
    rm -f "$work/curl.bin"

    start=$(now)
    "$vexlo" add "http://127.0.0.1:$port/bench.bin?run=$run" > /dev/null
    until [ -e "$filed/bench.bin" ] && [ "$(stat -c %s "$filed/bench.bin")" = "$size" ]; do sleep 0.01; done
    vexlo_times+=("$(calc "$(now) - $start")")
    cmp -s "$filed/bench.bin" "$work/www/bench.bin" || { echo "Vexlo's copy differs from the served file" >&2; exit 1; }
    rm -f "$filed/bench.bin"
    printf 'run %d: curl %.2f s, vexlo add -> completed and filed %.2f s\n' "$run" "${curl_times[-1]}" "${vexlo_times[-1]}"
done

curl_time=$(printf '%s\n' "${curl_times[@]}" | median)
vexlo_time=$(printf '%s\n' "${vexlo_times[@]}" | median)
printf '\n%-44s %8s %16s\n' "$((size / 1048576)) MiB, $rate per connection (median of $runs)" "time s" "ratio to curl"
printf '%-44s %8.2f %16s\n' "curl, one connection" "$curl_time" "1.00"
printf '%-44s %8.2f %16.2f\n' "vexlo add -> completed and filed" "$vexlo_time" "$(calc "$curl_time / $vexlo_time")"
