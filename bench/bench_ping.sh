#!/usr/bin/env bash
# The capture server under load: a headless Vexlo of its own (isolated HOME and XDG
# folders, capture server on a free loopback port), driven from other processes.
#
#   1. wrk sends GET /ping over loopback, first with fewer clients than the
#      server's connection cap (LocalServer::maxConnections, 16), then with more,
#      reported in 2 s slices, each run followed by how long until a lone /ping is
#      answered again. Every answer closes its connection, so each request is a new
#      TCP connection: this measures connect + parse + answer + close.
#   2. 500 TCP connections are opened and left idle (nothing sent), then /ping is
#      asked every 0.25 s for VEXLO_BENCH_IDLE_SECONDS while they stay open. The
#      server holds at most 16 clients and gives each 10 s to deliver its request
#      (LocalServer::requestTimeout), so this shows what a client sees while idle
#      connections hold every slot, and when it is answered again.
#
# Usage: bench/bench_ping.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_PING_SECONDS (default 20), VEXLO_BENCH_PING_OVER_CAP_SECONDS
# (default 6), VEXLO_BENCH_IDLE_SECONDS (default 15).
#
# wrk and the server share the machine: on a small one, the figures are those of
# both together, not of the server alone.
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
seconds=${VEXLO_BENCH_PING_SECONDS:-20}
over_cap_seconds=${VEXLO_BENCH_PING_OVER_CAP_SECONDS:-6}
idle_seconds=${VEXLO_BENCH_IDLE_SECONDS:-15}
vexlo=$build/bin/vexlo
[ -x "$vexlo" ] || { echo "no $vexlo: build first" >&2; exit 1; }
command -v wrk > /dev/null || { echo "wrk is missing (scripts/install-deps installs it)" >&2; exit 1; }

source "$(dirname "$0")/lib/loopback.sh"

work=$(mktemp -d /tmp/vexlo-bench-ping.XXXXXX)
vexlo_pid=
cleanup() {
    stop_vexlo "$vexlo" "$vexlo_pid"
    rm -rf "$work"
}
trap cleanup EXIT

port=$(free_port)
isolate_vexlo "$work"
printf '[General]\nlocalServerPort=%s\n' "$port" > "$XDG_CONFIG_HOME/Vexlo/Vexlo.conf"
"$vexlo" --headless > "$work/vexlo.out" 2>&1 &
vexlo_pid=$!
url=http://127.0.0.1:$port/ping
get_ping() { /usr/bin/python3 -c 'import sys, urllib.request; print(urllib.request.urlopen(sys.argv[1], timeout=1).read().decode())' "$url" 2> /dev/null; }
for _ in $(seq 300); do
    get_ping > /dev/null && break
    kill -0 "$vexlo_pid" 2> /dev/null || { echo "Vexlo exited:" >&2; cat "$work/vexlo.out" >&2; exit 1; }
    sleep 0.05
done
answer=$(get_ping) || { echo "the capture server does not answer on $url" >&2; exit 1; }
echo "capture server on $url answers: $answer"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

# wrk's summary of one slice reduced to one line: requests per second, how many
# answers, and every kind of failure it counts (connect/read/write errors, timeouts,
# non-2xx answers). Prints the requests per second last, for the caller to add up.
wrk_slice() {
    local connections=$1 slice=$2 label=$3
    local out=$work/wrk.txt
    wrk -t1 -c"$connections" -d"${slice}s" --timeout 2s --latency "$url" > "$out" 2>&1 || true
    local rps requests errors non2xx p50 p99
    rps=$(sed -n 's/^Requests\/sec: *//p' "$out")
    requests=$(sed -n 's/^ *\([0-9]*\) requests in.*/\1/p' "$out")
    errors=$(sed -n 's/^ *Socket errors: *//p' "$out")
    non2xx=$(sed -n 's/^ *Non-2xx or 3xx responses: *//p' "$out")
    p50=$(awk '$1 == "50%" { print $2 }' "$out")
    p99=$(awk '$1 == "99%" { print $2 }' "$out")
    [ -n "$rps" ] || { echo "wrk printed no result:" >&2; cat "$out" >&2; rps=0; }
    printf '  %-10s %9s req/s %7s answered  p50 %-8s p99 %-8s errors: %s; non-2xx: %s\n' "$label" "$rps" \
        "${requests:-?}" "${p50:--}" "${p99:--}" "${errors:-none}" "${non2xx:-0}" >&2
    echo "${requests:-0}"
}

# Sustained load in slices of 2 s, so that a change over time shows.
run_load() {
    local connections=$1 duration=$2 slice=2 elapsed=0 total=0
    echo "wrk -t1 -c$connections for ${duration}s, in ${slice}s slices:"
    while [ "$elapsed" -lt "$duration" ]; do
        total=$((total + $(wrk_slice "$connections" "$slice" "${elapsed}-$((elapsed + slice))s")))
        elapsed=$((elapsed + slice))
    done
    printf '  total: %d answered in %ds, %.0f req/s on average\n' "$total" "$duration" "$(awk "BEGIN { print $total / $duration }")"
}

# How long after the load the server answers a single /ping within 1 s again.
recovery() {
    local start end
    start=$(date +%s.%N)
    for _ in $(seq 360); do
        if get_ping > /dev/null; then
            end=$(date +%s.%N)
            printf '  next /ping answered %.1f s after the load stopped\n' "$(awk "BEGIN { print $end - $start }")"
            return 0
        fi
        sleep 0.5
    done
    echo "  /ping still unanswered 3 minutes after the load stopped"
    return 1
}

echo
echo "GET /ping, a new connection per request (the server holds at most 16 clients at a time)"
run_load 8 "$seconds"
recovery
run_load 64 "$over_cap_seconds"
recovery
# Every connection served above left request deadlines pending for 10 s; let them
# run out so that this part measures the idle connections alone.
sleep 12

echo
echo "GET /ping while 500 idle connections are open (request timeout 10 s)"
/usr/bin/python3 - "$port" "$idle_seconds" << 'EOF'
import errno, selectors, socket, sys, time

port, duration = int(sys.argv[1]), float(sys.argv[2])
IDLE = 500
REQUEST = b"GET /ping HTTP/1.1\r\nHost: 127.0.0.1:%d\r\n\r\n" % port

def ping():
    """One /ping on a fresh connection: (answered, seconds, what happened)."""
    start = time.monotonic()
    try:
        with socket.create_connection(("127.0.0.1", port), timeout=2) as s:
            s.sendall(REQUEST)
            data = b""
            while chunk := s.recv(4096):
                data += chunk
        elapsed = time.monotonic() - start
        if data.startswith(b"HTTP/1.1 200") and b'"ok":true' in data:
            return True, elapsed, "200"
        return False, elapsed, "closed without an answer" if not data else "unexpected answer"
    except socket.timeout:
        return False, time.monotonic() - start, "timeout"
    except OSError as error:
        return False, time.monotonic() - start, errno.errorcode.get(error.errno, str(error))

# The idle clients: connected, never sending. Each is watched so that the moment
# the server drops it is known.
selector = selectors.DefaultSelector()
lifetimes = []  # (seconds the connection lived, seconds since the first connect when it ended)
def reap():
    for key, _ in selector.select(0):
        try:
            data = key.fileobj.recv(1)
        except OSError:
            data = b""
        if not data:
            now = time.monotonic()
            lifetimes.append((now - key.data, now - started))
            selector.unregister(key.fileobj)
            key.fileobj.close()

slow_connects = 0
started = time.monotonic()
for _ in range(IDLE):
    s = socket.socket()
    before = time.monotonic()
    s.connect(("127.0.0.1", port))
    connected = time.monotonic()
    # Over half a second means the kernel's accept queue was full and the SYN was resent
    # a second later.
    slow_connects += connected - before > 0.5
    s.setblocking(False)
    selector.register(s, selectors.EVENT_READ, connected)
    reap()
opened_in = time.monotonic() - started
print(f"opened {IDLE} idle connections in {opened_in:.2f} s ({slow_connects} waited over 0.5 s for the"
      " server's accept queue); times below count from the first")
# A second later every connection the server turned away has been reset; the rest
# hold a slot (or wait in the accept queue for one).
time.sleep(1)
reap()
held_count = len(selector.get_map())
held_since = len(lifetimes)
print(f"1 s after the last connect: {len(lifetimes)} reset by the server, {held_count} still open")

results = []  # (seconds since the first connect, answered, latency, what)
while time.monotonic() - started < duration:
    reap()
    at = time.monotonic() - started
    answered, latency, what = ping()
    results.append((at, answered, latency, what))
    reap()
    time.sleep(0.25)
reap()

held = lifetimes[held_since:]
print(f"the {held_count} held: closed by the server after {min((l[0] for l in held), default=0):.1f} to"
      f" {max((l[0] for l in held), default=0):.1f} s idle; still open at the end: {len(selector.get_map())}")

def describe(rows):
    ok = [r for r in rows if r[1]]
    failed = [r for r in rows if not r[1]]
    kinds = {}
    for r in failed:
        kinds[r[3]] = kinds.get(r[3], 0) + 1
    text = f"{len(ok)}/{len(rows)} answered"
    if ok:
        lat = sorted(r[2] * 1000 for r in ok)
        text += f", latency median {lat[len(lat) // 2]:.2f} ms, max {lat[-1]:.2f} ms"
    if failed:
        text += ", failed: " + ", ".join(f"{n} {k}" for k, n in kinds.items())
    return text

first_ok = next((r[0] for r in results if r[1]), None)
released = max((l[1] for l in held), default=duration)
holding = [r for r in results if r[0] < released]
after = [r for r in results if r[0] >= released]
print(f"/ping every 0.25 s for {duration:.0f} s: {describe(results)}")
print(f"  before the held connections were released: {describe(holding)}")
print(f"  after:                                      {describe(after)}")
print("  first answered /ping: " + (f"{first_ok:.2f} s" if first_ok is not None
                                    else "none"))
EOF
