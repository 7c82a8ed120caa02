#!/usr/bin/env bash
# The desktop program's start, memory, idle CPU and scrolling under Xvfb, with a
# private session bus (bench/desktop_figures.py says what each figure is).
#
# Usage: bench/bench_desktop.sh [BUILD_DIR]   (default: build)
# Environment: VEXLO_BENCH_RUNS (default 5), VEXLO_BENCH_IDLE_SECONDS (default 20).
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
for tool in Xvfb xdotool dbus-run-session; do
    command -v "$tool" > /dev/null || { echo "$tool is missing (scripts/install-deps bench installs it)" >&2; exit 1; }
done
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/desktop_figures.py" "$build"
