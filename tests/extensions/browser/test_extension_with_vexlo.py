"""Vexlo's extension in headless Chromium against a real headless Vexlo: a
clicked download ends up in Vexlo's list, and a script on an ordinary web page
that posts to the capture server is refused (403) and adds nothing.

Skips (exit 77) when the Vexlo program does not answer on its capture port.

Environment: VEXLO_CHROMIUM, VEXLO_EXTENSION, VEXLO_BIN_DIR (vexlo and
vexlo-native-host)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import SKIP, Chromium, Site, wait_for  # noqa: E402
from headless_vexlo import HeadlessVexlo  # noqa: E402

CHROMIUM = os.environ.get("VEXLO_CHROMIUM", "/usr/bin/chromium")
REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
EXTENSION = os.environ.get("VEXLO_EXTENSION", os.path.join(REPOSITORY, "extensions", "browser", "webextension"))
BIN_DIR = os.environ.get("VEXLO_BIN_DIR", os.path.join(REPOSITORY, "build", "bin"))
VEXLO = os.path.join(BIN_DIR, "vexlo")


class ExtensionWithVexlo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.vexlo = HeadlessVexlo(VEXLO)
        cls.port = cls.vexlo.port
        cls.site = Site()
        cls.site.capture_port = cls.port
        cls.browser = Chromium(CHROMIUM, EXTENSION, native_host=os.path.join(BIN_DIR, "vexlo-native-host"),
                               environment=cls.vexlo.folders)
        cls.browser.worker.evaluate(f"chrome.storage.local.set({{port: {cls.port}}})")

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.close()
        cls.vexlo.close()

    def vexlo_list(self):
        return self.vexlo.list()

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
