# Shared by the benchmark scripts: sourced, never run. Everything listens on
# 127.0.0.1 only.

free_port() {
    /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# nginx serves the files of the downloads benchmarks: a server written in Python would
# be the bottleneck for both sides and hide any difference. When it is missing it is
# installed from Debian's packages, with service start-up blocked so that nothing
# else ever listens.
ensure_nginx() {
    command -v nginx > /dev/null && return
    echo "nginx is not installed: installing Debian's nginx to serve the test file"
    local blocker=/usr/sbin/policy-rc.d made_blocker=0
    if [ ! -e "$blocker" ]; then
        printf '#!/bin/sh\nexit 101\n' > "$blocker" && chmod +x "$blocker" && made_blocker=1
    fi
    (apt-get install -y --no-install-recommends nginx > /dev/null 2>&1 ||
        { apt-get update > /dev/null 2>&1 && apt-get install -y --no-install-recommends nginx > /dev/null 2>&1; }) || true
    [ "$made_blocker" = 1 ] && rm -f "$blocker"
    command -v nginx > /dev/null || { echo "nginx could not be installed" >&2; exit 1; }
}

# serve_folder WORK [DIRECTIVES]: nginx on a free port serving WORK/www, its own files in
# WORK/nginx, with DIRECTIVES (such as a rate limit) added to its server block. Sets
# nginx_port and nginx_pid, and returns once the port accepts connections.
serve_folder() {
    local work=$1 directives=${2:-}
    mkdir -p "$work/nginx"
    nginx_port=$(free_port)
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
        listen 127.0.0.1:$nginx_port;
        root $work/www;
        $directives
    }
}
CONF
    nginx -c "$work/nginx/nginx.conf" -p "$work/nginx" &
    nginx_pid=$!
    for _ in $(seq 100); do
        (: > "/dev/tcp/127.0.0.1/$nginx_port") 2> /dev/null && return
        sleep 0.05
    done
}

now() { date +%s.%N; }
calc() { awk "BEGIN { printf \"%.6f\", $* }"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# start_vexlo VEXLO: a headless instance (after isolate_vexlo), once it answers and runs
# its aria2c. Sets vexlo_pid and engine_pid.
start_vexlo() {
    local vexlo=$1
    "$vexlo" --headless > /dev/null 2>&1 &
    vexlo_pid=$!
    for _ in $(seq 200); do "$vexlo" list > /dev/null 2>&1 && break; sleep 0.05; done
    engine_pid=$(pgrep -P "$vexlo_pid" -x aria2c | head -1)
    [ -n "$engine_pid" ] || { echo "Vexlo did not start aria2c" >&2; exit 1; }
}

# isolate_vexlo WORK: HOME and the XDG folders below WORK and no display, so that the
# Vexlo started next is a headless one of its own, apart from the user's.
isolate_vexlo() {
    local work=$1
    export HOME=$work/home XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime XDG_CACHE_HOME=$work/cache
    mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME/Vexlo" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY WAYLAND_DISPLAY
}

# stop_vexlo VEXLO PID: asks the instance to quit, kills it if it lingers.
stop_vexlo() {
    local vexlo=$1 pid=$2
    [ -n "$pid" ] && kill -0 "$pid" 2> /dev/null || return 0
    "$vexlo" quit > /dev/null 2>&1 || true
    for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2> /dev/null || true
}
