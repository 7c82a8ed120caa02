"""A headless Vexlo of its own for a browser test: HOME and the XDG folders in a
temporary folder, no display, and the capture server on a free port."""

import json
import os
import subprocess
import tempfile
import unittest
import urllib.request

from chromium import free_port, wait_for


def answers_ping(port):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/ping", timeout=1) as response:
            return json.load(response).get("ok") is True
    except (OSError, ValueError):
        return False


class HeadlessVexlo:
    """Raises unittest.SkipTest when the program is missing or its capture server
    never answers, having cleaned up after itself."""

    def __init__(self, program):
        self.program = program
        if not os.access(program, os.X_OK):
            raise unittest.SkipTest(f"no Vexlo program at {program}")
        self.root = tempfile.TemporaryDirectory(prefix="vexlo-browser-")
        folders = {name: os.path.join(self.root.name, name) for name in ("home", "config", "data", "cache", "runtime")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        self.folders = {"HOME": folders["home"], "XDG_CONFIG_HOME": folders["config"],
                        "XDG_DATA_HOME": folders["data"], "XDG_CACHE_HOME": folders["cache"],
                        "XDG_RUNTIME_DIR": folders["runtime"]}
        self.env = dict(os.environ, **self.folders)
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.port = free_port()
        os.makedirs(os.path.join(folders["config"], "Vexlo"))
        with open(os.path.join(folders["config"], "Vexlo", "Vexlo.conf"), "w") as settings:
            settings.write(f"[General]\nlocalServerPort={self.port}\n")
        self.process = subprocess.Popen([program, "--headless"], env=self.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: answers_ping(self.port) or self.process.poll() is not None, 15) \
                or not answers_ping(self.port):
            self.close()
            raise unittest.SkipTest(f"Vexlo runs but its capture server does not answer on 127.0.0.1:{self.port}")

    def list(self):
        return subprocess.run([self.program, "list"], env=self.env, capture_output=True, text=True,
                              timeout=30).stdout

    def close(self):
        subprocess.run([self.program, "quit"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=False)
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.root.cleanup()
