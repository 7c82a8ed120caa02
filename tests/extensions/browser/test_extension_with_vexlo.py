"""Vexlo's extension in headless Chromium against a real headless Vexlo: a
clicked download ends up in Vexlo's list, and a script on an ordinary web page
that posts to the capture server is refused (403) and adds nothing.

Skips (exit 77) when the Vexlo program does not answer on its capture port.

Environment: VEXLO_CHROMIUM, VEXLO_EXTENSION, VEXLO_BIN_DIR (vexlo and
vexlo-native-host)."""

import json
import os
import subprocess
import sys
import tempfile
import unittest
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import SKIP, Chromium, Site, free_port, wait_for  # noqa: E402

CHROMIUM = os.environ.get("VEXLO_CHROMIUM", "/usr/bin/chromium")
REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
EXTENSION = os.environ.get("VEXLO_EXTENSION", os.path.join(REPOSITORY, "extensions", "browser", "webextension"))
BIN_DIR = os.environ.get("VEXLO_BIN_DIR", os.path.join(REPOSITORY, "build", "bin"))
VEXLO = os.path.join(BIN_DIR, "vexlo")


def answers_ping(port):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}/ping", timeout=1) as response:
            return json.load(response).get("ok") is True
    except (OSError, ValueError):
        return False


class ExtensionWithVexlo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory(prefix="vexlo-ext-real-")
        folders = {name: os.path.join(cls.root.name, name) for name in ("home", "config", "data", "cache", "runtime")}
        for folder in folders.values():
            os.makedirs(folder, mode=0o700)
        cls.env = dict(os.environ, HOME=folders["home"], XDG_CONFIG_HOME=folders["config"],
                       XDG_DATA_HOME=folders["data"], XDG_CACHE_HOME=folders["cache"],
                       XDG_RUNTIME_DIR=folders["runtime"])
        cls.env.pop("DISPLAY", None)
        cls.env.pop("WAYLAND_DISPLAY", None)
        cls.port = free_port()
        os.makedirs(os.path.join(folders["config"], "Vexlo"))
        with open(os.path.join(folders["config"], "Vexlo", "Vexlo.conf"), "w") as settings:
            settings.write(f"[General]\nlocalServerPort={cls.port}\n")

        cls.vexlo = subprocess.Popen([VEXLO, "--headless"], env=cls.env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: answers_ping(cls.port) or cls.vexlo.poll() is not None, 15) \
                or not answers_ping(cls.port):
            cls.stop_vexlo()
            cls.root.cleanup()
            raise unittest.SkipTest(f"Vexlo runs but its capture server does not answer on 127.0.0.1:{cls.port}")

        cls.site = Site()
        cls.site.capture_port = cls.port
        cls.browser = Chromium(CHROMIUM, EXTENSION, native_host=os.path.join(BIN_DIR, "vexlo-native-host"),
                               environment={k: cls.env[k] for k in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                                                     "XDG_CACHE_HOME", "XDG_RUNTIME_DIR")})
        cls.browser.worker.evaluate(f"chrome.storage.local.set({{port: {cls.port}}})")

    @classmethod
    def stop_vexlo(cls):
        subprocess.run([VEXLO, "quit"], env=cls.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=30, check=False)
        try:
            cls.vexlo.wait(15)
        except subprocess.TimeoutExpired:
            cls.vexlo.kill()
            cls.vexlo.wait()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.close()
        cls.stop_vexlo()
        cls.root.cleanup()

    def vexlo_list(self):
        return subprocess.run([VEXLO, "list"], env=self.env, capture_output=True, text=True, timeout=30).stdout

    def test_1_web_page_cannot_add(self):
        self.browser.open(self.site.base + "/post")
        results = self.browser.page.evaluate("window.done.then(() => window.results)")
        # The JSON post needs a preflight, which is refused, so the page never
        # even sees an answer; the simple post is sent and refused.
        self.assertEqual(results, {"simple": "sent", "json": "blocked"})
        target = f"http://127.0.0.1:{self.port}/add"
        statuses = [event["response"]["status"] for event in self.browser.page.events_named("Network.responseReceived")
                    if event["response"]["url"] == target]
        self.assertTrue(statuses, "the browser saw no answer from the capture server")
        self.assertEqual(set(statuses), {403})
        self.assertEqual(self.vexlo_list().strip(), "no downloads")

    def test_2_clicked_download_reaches_vexlo(self):
        self.browser.open(self.site.base + "/")
        self.browser.click("#file")
        listed = wait_for(lambda: "archive.bin" in self.vexlo_list(), 30, interval=0.5)
        self.assertTrue(listed, "the download never appeared in Vexlo:\n" + self.vexlo_list())


if __name__ == "__main__":
    if not os.access(CHROMIUM, os.X_OK):
        print(f"SKIP: no Chromium at {CHROMIUM}")
        sys.exit(SKIP)
    result = unittest.main(exit=False, verbosity=2).result
    if result.wasSuccessful() and result.skipped and result.testsRun <= len(result.skipped):
        sys.exit(SKIP)
    sys.exit(0 if result.wasSuccessful() else 1)
