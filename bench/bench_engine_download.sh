#!/usr/bin/env bash
# A loopback download through the aria2 engine alone (Aria2Engine's addUri and
# statuses(), no download manager), against bare aria2c with the engine's options.
# The timing is done by the engine_download program; this script serves the file.
#
# Usage: bench/bench_engine_download.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_SIZE (bytes, default 1073741824), VEXLO_BENCH_RUNS (default 3).
#
# The file is served by nginx from a temporary folder, on 127.0.0.1 only, as in
# bench_download.sh: a server written in Python would be the bottleneck for both sides
# and hide any difference. When nginx is missing it is installed from Debian's packages,
# with service start-up blocked so that nothing else ever listens.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
size=${VEXLO_BENCH_SIZE:-1073741824}
runs=${VEXLO_BENCH_RUNS:-3}
program=$build/bench/engine_download
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 1; }
command -v aria2c > /dev/null || { echo "aria2c is missing" >&2; exit 1; }

source "$(dirname "$0")/lib/loopback.sh"
ensure_nginx

work=$(mktemp -d /tmp/vexlo-bench-engine-download.XXXXXX)
nginx_pid=
cleanup() {
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/www"
head -c "$size" /dev/urandom > "$work/www/bench.bin"
serve_folder "$work"

# The program's temporary folders go next to the served file, on the same disk.
TMPDIR=$work "$program" "http://127.0.0.1:$nginx_port/bench.bin" "$work/www/bench.bin" "$runs"
