"""A private desktop for end-to-end journeys through Vexlo's windows.

Run a journey inside `dbus-run-session -- /usr/bin/python3 journey.py`. The
session gets its own Xvfb (it picks a free display), its own XDG_RUNTIME_DIR and
HOME, the accessibility bus of that session bus, and the loopback fixtures.
Vexlo is driven through the accessibility tree (pyatspi), as a screen reader
would, with xdotool for what AT-SPI cannot do in Qt 6.4 (typing, right clicks).

A new journey: write tests/e2e/test_<journey>.py with a main() that opens a
`DesktopSession`, and register it in tests/e2e/CMakeLists.txt with
vexlo_add_journey().
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

BIN = os.environ.get("VEXLO_BIN", "build/bin/vexlo")
FIXTURES = os.environ.get("VEXLO_FIXTURES", "tests/fixtures")
DRAG_SOURCE = os.environ.get("VEXLO_DRAG_SOURCE", "build/tests/vexlo-test-drag-source")
# Qt's double-click interval (400 ms) with a margin.
DOUBLE_CLICK_TIME = 0.5


class JourneyFailed(AssertionError):
    pass


def wait_for(what, condition, timeout=30.0, interval=0.2):
    """The condition's first true value; fails with `what` after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes under our feet while it updates
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise JourneyFailed("timed out waiting for " + what)
        time.sleep(interval)


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    try:
        children = list(node)
    except Exception:
        return
    for child in children:
        yield from walk(child, depth + 1, limit)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find_all(root, role=None, name=None, only_showing=True):
    found = []
    for node in walk(root):
        try:
            if role is not None and node.getRole() != role:
                continue
            if name is not None and node.name != name:
                continue
        except Exception:
            continue
        if only_showing and not showing(node):
            continue
        found.append(node)
    return found


def find(root, role=None, name=None):
    nodes = find_all(root, role, name)
    return nodes[0] if nodes else None


def press(node):
    """The node's Press (or first) action, as a screen reader triggers it."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle"):
            action.doAction(i)
            return
    if action.nActions:
        action.doAction(0)
        return
    raise JourneyFailed("no action on " + node.name)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


class DesktopSession:
    """Xvfb, the loopback file server and one Vexlo, all ending with the session."""

    def __init__(self, first_start=False):
        self.root = tempfile.mkdtemp(prefix="vexlo-e2e-")
        self.processes = []
        self.env = dict(os.environ)
        for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "home/.config"),
                          ("XDG_DATA_HOME", "home/.local/share"), ("XDG_CACHE_HOME", "home/.cache"),
                          ("XDG_RUNTIME_DIR", "runtime")):
            path = os.path.join(self.root, sub)
            os.makedirs(path, mode=0o700, exist_ok=True)
            self.env[name] = path
        self.env.pop("WAYLAND_DISPLAY", None)
        self.env["QT_QPA_PLATFORM"] = "xcb"
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["LC_ALL"] = "C.UTF-8"
        # Journeys other than the first start's own begin past the first-start tour.
        self.settings = {} if first_start else {"onboarded": "true"}
        self.vexlo = None
        self.file_server_port = None
        self.last_click = 0.0

    def __enter__(self):
        self._start_xvfb()
        # Without this the accessibility bus is one socket shared by every
        # parallel session, and they fail.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY", "XDG_RUNTIME_DIR"],
                       env=self.env, check=True)
        os.environ.update({k: self.env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR")})
        return self

    def __exit__(self, *exc):
        if self.vexlo and self.vexlo.poll() is None:
            subprocess.run([BIN, "quit"], env=self.env, timeout=20, capture_output=True)
            try:
                self.vexlo.wait(10)
            except subprocess.TimeoutExpired:
                self.vexlo.kill()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        self.processes.append(xvfb)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise JourneyFailed("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def start_fixture(self, script, *arguments):
        """One of the loopback fixtures; its port once it says it is ready."""
        server = subprocess.Popen(["/usr/bin/python3", os.path.join(FIXTURES, script), *arguments],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=self.env)
        self.processes.append(server)
        line = server.stdout.readline().decode()
        if not line.startswith("PORT "):
            raise JourneyFailed("%s did not start: %s" % (script, line))
        return int(line.split()[1])

    def start_file_server(self):
        served = os.path.join(self.root, "served")
        os.makedirs(served, exist_ok=True)
        self.file_server_port = self.start_fixture("fileserver.py", "--root", served)
        return self.file_server_port

    def link(self, path_and_query):
        return "http://127.0.0.1:%d%s" % (self.file_server_port, path_and_query)

    def write_settings(self, **values):
        """Vexlo's settings file as a person left it, before Vexlo starts."""
        self.settings.update(values)
        folder = os.path.join(self.env["XDG_CONFIG_HOME"], "Vexlo")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "Vexlo.conf"), "w") as settings:
            settings.write("[General]\n" + "".join("%s=%s\n" % item for item in self.settings.items()))

    def start_vexlo(self, *arguments):
        if self.settings and not os.path.exists(os.path.join(self.env["XDG_CONFIG_HOME"], "Vexlo", "Vexlo.conf")):
            self.write_settings()
        self.vexlo = subprocess.Popen([BIN, *arguments], env=self.env)
        return self.vexlo

    def run_vexlo(self, *arguments):
        return subprocess.run([BIN, *arguments], env=self.env, capture_output=True, timeout=30)

    def download_folder(self):
        return os.path.join(self.env["HOME"], "Documents", "Vexlo")

    # The accessibility tree.

    def application(self, name="Vexlo"):
        def found():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None
        return wait_for("the application " + name + " in the accessibility tree", found)

    def window(self, title, timeout=30.0):
        app = self.application()
        return wait_for("the window " + title, lambda: next(
            (w for w in app if w is not None and w.name == title and showing(w)), None), timeout)

    def no_window(self, title, timeout=30.0):
        app = self.application()
        wait_for("the window " + title + " to close", lambda: not any(
            w is not None and w.name == title and showing(w) for w in app), timeout)

    # The X server, for what AT-SPI cannot do.

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True, timeout=20)

    def focus_window(self, title):
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"], env=self.env,
                             capture_output=True, text=True).stdout.split()
        if not ids:
            raise JourneyFailed("no X window named " + title)
        # The session has no window manager to activate windows: raise it and give
        # it the X input focus directly.
        self.xdotool("windowraise", ids[-1])
        self.xdotool("windowfocus", "--sync", ids[-1])

    def click(self, node, button=1):
        # Two clicks quicker than the double-click time are one double click to the
        # program (a right double click opens no menu): a person's separate clicks
        # are further apart.
        time.sleep(max(0.0, self.last_click + DOUBLE_CLICK_TIME - time.monotonic()))
        x, y = centre(node)
        self.xdotool("mousemove", x, y)
        time.sleep(0.1)
        self.xdotool("click", button)
        self.last_click = time.monotonic()

    def type(self, text):
        self.xdotool("type", "--delay", 20, text)

    def key(self, *keys):
        self.xdotool("key", *keys)

    def drag_links(self, links, target):
        """Drags the links from a helper window and drops them on the centre of `target`."""
        source = subprocess.Popen([DRAG_SOURCE, *links], stdout=subprocess.PIPE, env=self.env, text=True)
        self.processes.append(source)
        if source.stdout.readline().strip() != "ready":
            raise JourneyFailed("the drag source did not start")
        time.sleep(0.5)
        x, y = centre(target)
        self.xdotool("mousemove", 60, 40)
        time.sleep(0.2)
        self.xdotool("mousedown", 1)
        time.sleep(0.3)
        for step in range(1, 11):
            self.xdotool("mousemove", 60 + (x - 60) * step // 10, 40 + (y - 40) * step // 10)
            time.sleep(0.05)
        time.sleep(0.3)
        self.xdotool("mouseup", 1)
        result = source.stdout.readline().strip()
        source.wait(10)
        return result == "dropped"


def run(journey, first_start=False):
    """Runs `journey(session)` and turns its result into an exit code and a closing line."""
    try:
        with DesktopSession(first_start) as session:
            journey(session)
    except JourneyFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0
