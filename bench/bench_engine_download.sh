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

if ! command -v nginx > /dev/null; then
    echo "nginx is not installed: installing Debian's nginx to serve the test file"
    blocker=/usr/sbin/policy-rc.d
    made_blocker=0
    if [ ! -e "$blocker" ]; then
        printf '#!/bin/sh\nexit 101\n' > "$blocker" && chmod +x "$blocker" && made_blocker=1
    fi
    (apt-get install -y --no-install-recommends nginx > /dev/null 2>&1 ||
        { apt-get update > /dev/null 2>&1 && apt-get install -y --no-install-recommends nginx > /dev/null 2>&1; }) || true
    [ "$made_blocker" = 1 ] && rm -f "$blocker"
    command -v nginx > /dev/null || { echo "nginx could not be installed" >&2; exit 1; }
fi

work=$(mktemp -d /tmp/vexlo-bench-engine-download.XXXXXX)
nginx_pid=
cleanup() {
    [ -n "$nginx_pid" ] && kill "$nginx_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

free_port() { /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }

mkdir -p "$work/www" "$work/nginx"
head -c "$size" /dev/urandom > "$work/www/bench.bin"
port=$(free_port)
cat > "$work/nginx/nginx.conf" << CONF
user root;
worker_processes 1;
daemon off;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log;
events { worker_connections 256; }
http {
    access_log off;
    sendfile on;
    tcp_nopush on;
    client_body_temp_path $work/nginx/body;
    proxy_temp_path $work/nginx/proxy;
    fastcgi_temp_path $work/nginx/fastcgi;
    uwsgi_temp_path $work/nginx/uwsgi;
    scgi_temp_path $work/nginx/scgi;
    server {
        listen 127.0.0.1:$port;
        root $work/www;
    }
}
CONF
nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
nginx_pid=$!
for _ in $(seq 100); do
    (: > "/dev/tcp/127.0.0.1/$port") 2> /dev/null && break
    sleep 0.05
done

# The program's temporary folders go next to the served file, on the same disk.
TMPDIR=$work "$program" "http://127.0.0.1:$port/bench.bin" "$work/www/bench.bin" "$runs"
