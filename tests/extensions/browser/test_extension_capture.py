"""Vexlo's extension in headless Chromium, against a fake capture server: a
clicked download is handed over with its link, referrer, cookies and user agent
and taken out of the browser; Alt-click and a declining Vexlo leave it to the
browser; with the capture server out of reach, the native-messaging host takes
over, on Vexlo's configured port or through the vexlo: scheme.

Environment: VEXLO_CHROMIUM (the browser), VEXLO_EXTENSION (the unpacked
extension), VEXLO_BIN_DIR (vexlo-native-host)."""

import json
import os
import stat
import sys
import tempfile
import unittest
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import EXTENSION_ID, SKIP, Chromium, FakeCaptureServer, Site, free_port, wait_for  # noqa: E402

CHROMIUM = os.environ.get("VEXLO_CHROMIUM", "/usr/bin/chromium")
REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
EXTENSION = os.environ.get("VEXLO_EXTENSION", os.path.join(REPOSITORY, "extensions", "browser", "webextension"))
BIN_DIR = os.environ.get("VEXLO_BIN_DIR", os.path.join(REPOSITORY, "build", "bin"))


class ExtensionInChromium(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.capture = FakeCaptureServer()
        cls.site = Site()
        cls.home = tempfile.TemporaryDirectory(prefix="vexlo-ext-home-")
        cls.config = os.path.join(cls.home.name, "config")
        os.makedirs(os.path.join(cls.config, "Vexlo"))
        cls.opened_log = os.path.join(cls.home.name, "opened.log")
        opener = os.path.join(cls.home.name, "opener")
        with open(opener, "w") as script:
            script.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{cls.opened_log}'\n")
        os.chmod(opener, os.stat(opener).st_mode | stat.S_IXUSR)
        cls.browser = Chromium(CHROMIUM, EXTENSION, native_host=os.path.join(BIN_DIR, "vexlo-native-host"),
                               environment={"HOME": cls.home.name, "XDG_CONFIG_HOME": cls.config,
                                            "VEXLO_URL_OPENER": opener})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.capture.close()
        cls.site.close()
        cls.home.cleanup()

    def setUp(self):
        self.capture.requests.clear()
        self.capture.status, self.capture.body = 200, {"ok": True}
        if os.path.exists(self.opened_log):
            os.remove(self.opened_log)
        self.set_extension_port(self.capture.port)
        self.set_vexlo_port(free_port())
        self.browser.worker.evaluate("chrome.downloads.erase({})")
        self.known_downloads = {event["guid"] for event in self.browser.browser.events_named("Browser.downloadWillBegin")}

    # --- helpers ---

    def set_extension_port(self, port):
        self.browser.worker.evaluate(f"chrome.storage.local.set({{port: {port}}})")

    def set_vexlo_port(self, port):
        """The port in Vexlo's settings file, which the native host reads."""
        with open(os.path.join(self.config, "Vexlo", "Vexlo.conf"), "w") as settings:
            settings.write(f"[General]\nlocalServerPort={port}\n")

    def click_download(self, alt=False):
        self.browser.open(self.site.base + "/")
        self.browser.click("#file", alt=alt)
        began = wait_for(lambda: [event for event in self.browser.browser.events_named("Browser.downloadWillBegin")
                                  if event["guid"] not in self.known_downloads])
        self.assertTrue(began, "the browser never started the download")
        return began[0]["guid"]

    def download_state(self, guid):
        states = [event["state"] for event in self.browser.browser.events_named("Browser.downloadProgress")
                  if event["guid"] == guid]
        return states[-1] if states else None

    def assert_taken_from_browser(self, guid):
        self.assertEqual(wait_for(lambda: self.download_state(guid) == "canceled" and "canceled"), "canceled")
        link = json.dumps(self.site.base + "/files/archive.bin")
        self.assertEqual(self.browser.worker.evaluate(
            f"chrome.downloads.search({{url: {link}}}).then(items => items.length)"), 0)

    def assert_left_to_browser(self, guid):
        self.assertEqual(wait_for(lambda: self.download_state(guid) in ("completed", "canceled")
                                  and self.download_state(guid), 30), "completed")
        self.assertEqual(os.path.getsize(os.path.join(self.browser.downloads, guid)), Site.FILE_SIZE)

    def opened(self):
        if not os.path.exists(self.opened_log):
            return []
        with open(self.opened_log) as log:
            return log.read().split()

    def assert_add_request(self, request):
        body = request.json()
        self.assertEqual(body["url"], self.site.base + "/files/archive.bin")
        self.assertEqual(body["referrer"], self.site.base + "/")
        self.assertIn("session=abc123", body["cookies"])
        self.assertIn("Chrome", body["userAgent"])
        self.assertIs(body["interactive"], True)
        if "filename" in body:
            self.assertEqual(body["filename"], "archive.bin")
        self.assertEqual(request.headers.get("Content-Type"), "application/json")

    # --- the cases ---

    def test_clicked_download_goes_to_vexlo(self):
        guid = self.click_download()
        adds = wait_for(self.capture.adds)
        self.assertEqual(len(adds), 1)
        self.assertEqual((adds[0].method, adds[0].path), ("POST", "/add"))
        self.assertEqual(adds[0].headers.get("Origin"), f"chrome-extension://{EXTENSION_ID}")
        self.assert_add_request(adds[0])
        self.assert_taken_from_browser(guid)
        self.assertEqual(self.opened(), [])

    def test_pings_vexlo_when_its_port_changes(self):
        self.set_extension_port(free_port())
        self.capture.requests.clear()
        self.set_extension_port(self.capture.port)
        pings = wait_for(lambda: [r for r in self.capture.requests if (r.method, r.path) == ("GET", "/ping")])
        self.assertTrue(pings, "no ping after the port changed")
        # What tells Vexlo that an extension (and not a web page, nor the native
        # host) pinged: a browser fetch (Sec-Fetch-Mode) without a web origin.
        # Chromium sends no Origin at all on an extension's GET to a host it may access.
        self.assertIn(pings[0].headers.get("Origin"), (None, f"chrome-extension://{EXTENSION_ID}"))
        self.assertEqual(pings[0].headers.get("Sec-Fetch-Mode"), "cors")

    def test_alt_click_lets_the_browser_download(self):
        guid = self.click_download(alt=True)
        self.assert_left_to_browser(guid)
        self.assertEqual(self.capture.adds(), [])

    def test_download_vexlo_declines_stays_in_browser(self):
        self.capture.status, self.capture.body = 409, {"ok": False, "error": "capture-disabled"}
        guid = self.click_download()
        self.assert_left_to_browser(guid)
        self.assertEqual(len(self.capture.adds()), 1)
        # Capture is switched off: the scheme, which ignores that switch, is not used either.
        self.assertEqual(self.opened(), [])

    def test_follows_vexlos_port_through_the_native_host(self):
        # Vexlo's localServerPort changed; the extension's option still names the old
        # port. The host's answer to the ping names the new one: the extension adopts
        # it and pings Vexlo there, so Vexlo sees it and shows it as enabled.
        self.set_vexlo_port(self.capture.port)
        self.set_extension_port(free_port())
        own_pings = wait_for(lambda: [r for r in self.capture.requests if (r.method, r.path) == ("GET", "/ping")
                                      and r.headers.get("Sec-Fetch-Mode") == "cors"])
        self.assertTrue(own_pings, "the extension never pinged Vexlo on its new port")
        self.assertEqual(wait_for(lambda: self.browser.worker.evaluate(
            "chrome.storage.local.get('port').then(value => value.port)") == self.capture.port), True)
        # A click goes to the new port: through the host while the old port was still
        # set, straight from the extension once it adopted the new one.
        guid = self.click_download()
        adds = wait_for(self.capture.adds)
        self.assertEqual(len(adds), 1)
        self.assertEqual((adds[0].method, adds[0].path), ("POST", "/add"))
        self.assert_add_request(adds[0])
        self.assert_taken_from_browser(guid)

    def test_native_host_opens_the_scheme_when_vexlo_is_closed(self):
        self.set_extension_port(free_port())
        guid = self.click_download()
        opened = wait_for(self.opened)
        self.assertEqual(len(opened), 1)
        url = urllib.parse.urlsplit(opened[0])
        self.assertEqual((url.scheme, url.netloc), ("vexlo", "add"))
        query = urllib.parse.parse_qs(url.query)
        self.assertEqual(query["url"], [self.site.base + "/files/archive.bin"])
        self.assertEqual(query["referrer"], [self.site.base + "/"])
        self.assertNotIn("video", query)
        self.assert_taken_from_browser(guid)
        self.assertEqual(self.capture.adds(), [])


if __name__ == "__main__":
    if not os.access(CHROMIUM, os.X_OK):
        print(f"SKIP: no Chromium at {CHROMIUM}")
        sys.exit(SKIP)
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
