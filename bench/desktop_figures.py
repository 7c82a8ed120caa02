"""The desktop program's figures under Xvfb, measured from outside the process.

  start    `vexlo` with 1,000 downloads in its list (no tray host, so the main
           window shows at start): from the exec to the first frame of the window,
           warm (the first run fills the page cache and the shader cache, and is
           not counted)
  reopen   the main window closed (its QML released) and opened again with
           `vexlo vexlo://open`, to its first frame
  memory   resident memory of Vexlo and of its aria2c, idle, main window open
  idle CPU CPU time of both over a shorter window, scaled to a minute
  scroll   5,000 downloads, 50 of them downloading from a throttled loopback
           server; the list is scrolled with the mouse wheel; the frame times
           are Qt Quick's own per-frame timings

Frames are seen through Qt's render-loop log (qt.scenegraph.time.renderloop) with
CLOCK_MONOTONIC time stamps, so the program is the one users run, unchanged.

Usage: dbus-run-session -- python3 bench/desktop_figures.py BUILD_DIR
Environment: VEXLO_BENCH_RUNS (start runs, default 5), VEXLO_BENCH_IDLE_SECONDS (20).
"""

import collections
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
VEXLO = os.path.join(BUILD, "bin", "vexlo")
MAKE_STORE = os.path.join(BUILD, "bench", "make_task_store")
FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "fixtures")
RUNS = int(os.environ.get("VEXLO_BENCH_RUNS", "5"))
IDLE_SECONDS = float(os.environ.get("VEXLO_BENCH_IDLE_SECONDS", "20"))
TICKS = os.sysconf("SC_CLK_TCK")
# The threaded render loop draws on a thread of its own; the basic and the software
# (QT_QUICK_BACKEND=software) loops on the GUI thread.
FRAME = re.compile(r"^\s*(\d+\.\d+) ()(?:\[window 0x[0-9a-f]+\]\[(?:render|gui) thread[^]]*\] syncAndRender: "
                   r"frame rendered|Frame rendered with 'software' renderloop) in (\d+)ms")
PREPARED = re.compile(r"^\s*(\d+\.\d+) \[window (0x[0-9a-f]+)\]\[gui thread\] Frame prepared, polish=(\d+) ms")


def percentile(values, share):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(round(share * (len(ordered) - 1))))]


class Desktop:
    """Xvfb, isolated folders and one Vexlo at a time, with its render-loop log."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vexlo-bench-desktop-")
        self.env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                          ("XDG_DATA_HOME", "home/.local/share"), ("XDG_CACHE_HOME", "home/.cache"),
                          ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.root, sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[name] = path
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env.update({"QT_QPA_PLATFORM": "xcb", "LC_ALL": "C.UTF-8",
                         "QT_LOGGING_RULES": "qt.scenegraph.time.renderloop=true",
                         "QT_MESSAGE_PATTERN": "%{time boot} %{message}"})
        self.support = os.path.join(self.env["XDG_DATA_HOME"], "Vexlo")
        self.processes = []
        self.vexlo = None
        self.log = None
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            number += os.read(read_end, 16)
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def close(self):
        self.stop()
        for process in reversed(self.processes):
            process.terminate()
            process.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)

    def store(self, count, active=0, link=""):
        shutil.rmtree(self.support, ignore_errors=True)
        arguments = [MAKE_STORE, self.support, str(count)] + ([str(active), link] if active else [])
        subprocess.run(arguments, check=True)

    def settings(self, text):
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "Vexlo")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Vexlo.conf"), "w") as conf:
            conf.write("[General]\n" + text)

    def start(self):
        self.log = os.path.join(self.root, "vexlo-%d.log" % len(os.listdir(self.root)))
        started = time.monotonic()
        with open(self.log, "w") as out:
            self.vexlo = subprocess.Popen([VEXLO], env=self.env, stdout=out, stderr=subprocess.STDOUT)
        return started

    def stop(self):
        if self.vexlo and self.vexlo.poll() is None:
            subprocess.run([VEXLO, "quit"], env=self.env, capture_output=True, timeout=30)
            try:
                self.vexlo.wait(20)
            except subprocess.TimeoutExpired:
                self.vexlo.kill()
                self.vexlo.wait()
        self.vexlo = None

    def lines(self, pattern):
        with open(self.log, errors="replace") as log:
            return [m for m in map(pattern.match, log) if m]

    def frames_after(self, moment, timeout=60.0):
        """The frames drawn after `moment`, from the first that drew anything: the
        threaded loop logs a frame of 0 ms for a window shown before its scene is
        synchronised, and a window's first real frame builds its whole scene."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [m for m in self.lines(FRAME) if float(m.group(1)) >= moment]
            found = found[next((i for i, m in enumerate(found) if int(m.group(3)) > 0), len(found)):]
            if found:
                return found
            time.sleep(0.01)
        raise RuntimeError("no frame within %.0f s; the log is %s" % (timeout, self.log))

    def aria2c(self):
        children = subprocess.run(["pgrep", "-P", str(self.vexlo.pid), "aria2c"], capture_output=True, text=True)
        return [int(pid) for pid in children.stdout.split()]

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env=self.env, capture_output=True, text=True,
                              timeout=60).stdout

    def main_window(self):
        for _ in range(200):
            ids = self.xdotool("search", "--onlyvisible", "--name", "^Vexlo$").split()
            if ids:
                return ids[-1]
            time.sleep(0.05)
        raise RuntimeError("the main window did not show")


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def start_figures(desktop):
    desktop.store(1000)
    # A returning user's start: the first one would also open the tour.
    desktop.settings("onboarded=true\n")
    times = []
    for run in range(RUNS + 1):
        started = desktop.start()
        first = desktop.frames_after(started)[0]
        if run > 0:
            times.append(float(first.group(1)) - started)
        if run < RUNS:
            time.sleep(1.0)
            desktop.stop()
    print("start to the main window's first frame, 1,000 downloads, %d warm runs: median %.3f s, best %.3f s, "
          "worst %.3f s (target 0.22 s)" % (len(times), statistics.median(times), min(times), max(times)))

    time.sleep(5.0)
    pids = {"vexlo": desktop.vexlo.pid}
    pids.update({"aria2c": pid for pid in desktop.aria2c()})
    memory = {name: rss_kib(pid) / 1024 for name, pid in pids.items()}
    print("resident memory, idle, main window open: %s; together %.1f MiB (target 90 MiB)"
          % (", ".join("%s %.1f MiB" % item for item in memory.items()), sum(memory.values())))

    before = {name: cpu_seconds(pid) for name, pid in pids.items()}
    frames_before = len(desktop.lines(FRAME))
    time.sleep(IDLE_SECONDS)
    used = {name: (cpu_seconds(pid) - before[name]) * 60 / IDLE_SECONDS for name, pid in pids.items()}
    print("idle CPU, main window open, over %.0f s scaled to a minute: %s; %d frames drawn meanwhile "
          "(target 0.05 s/min for Vexlo; the clock tick is %.2f s)"
          % (IDLE_SECONDS, ", ".join("%s %.3f s/min" % item for item in used.items()),
             len(desktop.lines(FRAME)) - frames_before, 1 / TICKS))

    reopen = []
    window = desktop.main_window()
    for _ in range(RUNS):
        # Ctrl+W, as a person closes it.
        desktop.xdotool("windowraise", window)
        desktop.xdotool("windowfocus", "--sync", window)
        desktop.xdotool("key", "ctrl+w")
        time.sleep(1.5)
        if desktop.xdotool("search", "--onlyvisible", "--name", "^Vexlo$").split():
            print("main window reopened: not measured, Ctrl+W did not close it")
            break
        asked = time.monotonic()
        subprocess.run([VEXLO, "vexlo://open"], env=desktop.env, capture_output=True, timeout=30)
        reopen.append(float(desktop.frames_after(asked)[0].group(1)) - asked)
        window = desktop.main_window()
        time.sleep(1.0)
    closed_rss = rss_kib(desktop.vexlo.pid) / 1024
    if reopen:
        print("main window reopened with vexlo://open: median %.3f s, best %.3f s; Vexlo's memory after %d "
              "closings %.1f MiB" % (statistics.median(reopen), min(reopen), RUNS, closed_rss))
    desktop.stop()


def scroll_figures(desktop):
    server = subprocess.Popen(["/usr/bin/python3", os.path.join(FIXTURES, "fileserver.py"), "--root", desktop.root],
                              stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              env=desktop.env)
    desktop.processes.append(server)
    port = int(server.stdout.readline().decode().split()[1])
    # 50 at once, each held to 40 kB/s so that they run for the whole measurement.
    desktop.store(5000, 50, "http://127.0.0.1:%d/gen/bench/%%1.bin?size=1000000000&rate=40000" % port)
    desktop.settings("onboarded=true\nmaxConcurrent=50\n")
    desktop.start()
    window = desktop.main_window()
    time.sleep(4.0)
    geometry = desktop.xdotool("getwindowgeometry", "--shell", window)
    place = dict(line.split("=") for line in geometry.split())
    x, y = int(place["X"]), int(place["Y"])
    # The sidebar's "Downloads", under the header strip and "Dashboard".
    desktop.xdotool("mousemove", x + 100, y + 100)
    desktop.xdotool("click", 1)
    time.sleep(2.0)
    desktop.xdotool("mousemove", x + 600, y + 400)
    listing = subprocess.run([VEXLO, "list"], env=desktop.env, capture_output=True, text=True, timeout=30).stdout
    statuses = collections.Counter(line.split()[1] for line in listing.splitlines()[1:] if len(line.split()) > 1)
    print("the list while scrolling: %s" % ", ".join("%d %s" % (n, status) for status, n in statuses.most_common()))
    start = time.monotonic()
    for direction in (5, 4, 5, 4):
        desktop.xdotool("click", "--repeat", 150, "--delay", 15, direction)
    end = time.monotonic()
    frames = [m for m in desktop.lines(FRAME) if start <= float(m.group(1)) <= end]
    prepared = [m for m in desktop.lines(PREPARED) if start <= float(m.group(1)) <= end]
    if len(frames) < 10:
        print("scrolling: only %d frames drawn; the list did not scroll" % len(frames))
    else:
        render = [int(m.group(3)) for m in frames]
        polish = [int(m.group(3)) for m in prepared]
        stamps = [float(m.group(1)) for m in frames]
        gaps = [(b - a) * 1000 for a, b in zip(stamps, stamps[1:])]
        print("scrolling 5,000 rows with the wheel for %.1f s, %d frames: drawing a frame median %d ms, "
              "p99 %d ms; GUI thread polish (threaded loop only) median %d ms, p99 %d ms; time between frames median %.0f ms, "
              "p99 %.0f ms (target under 16 ms)"
              % (end - start, len(frames), statistics.median(render), percentile(render, 0.99),
                 statistics.median(polish) if polish else -1, percentile(polish, 0.99) if polish else -1,
                 statistics.median(gaps), percentile(gaps, 0.99)))
    desktop.stop()


def main():
    for program in (VEXLO, MAKE_STORE):
        if not os.access(program, os.X_OK):
            sys.exit("no %s: build first" % program)
    print("load average before: %s on %d cores" % (open("/proc/loadavg").read().split()[:3], os.cpu_count()))
    desktop = Desktop()
    try:
        start_figures(desktop)
        scroll_figures(desktop)
    finally:
        desktop.close()


if __name__ == "__main__":
    main()
