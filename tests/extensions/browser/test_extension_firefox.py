"""Vexlo's extension in headless Firefox, installed as a temporary add-on.

Against a fake capture server: a clicked download is handed over with its
link, referrer, file name and cookies and taken out of the browser; Alt-click
and a declining Vexlo leave it to the browser (Firefox cannot resume most held
transfers, so the browser fetches the link again); with the capture server out
of reach, the native-messaging host, registered where Firefox looks for it,
posts to Vexlo's configured port, and its ping answer gives the extension that port.

Against a real headless Vexlo (skipped while it does not answer): a clicked
download ends up in Vexlo's list, and a script on an ordinary web page that
posts to the capture server is refused (403) and adds nothing.

Environment: VEXLO_FIREFOX (the browser), VEXLO_EXTENSION (the unpacked
extension), VEXLO_BIN_DIR (vexlo and vexlo-native-host)."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from chromium import SKIP, FakeCaptureServer, Site, free_port, wait_for  # noqa: E402
from firefox import EXTENSION_ID, Firefox  # noqa: E402
from headless_vexlo import HeadlessVexlo  # noqa: E402

FIREFOX = os.environ.get("VEXLO_FIREFOX") or shutil.which("firefox-esr") or shutil.which("firefox") \
    or "/usr/bin/firefox-esr"
REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", ".."))
EXTENSION = os.environ.get("VEXLO_EXTENSION", os.path.join(REPOSITORY, "extensions", "browser", "webextension"))
BIN_DIR = os.environ.get("VEXLO_BIN_DIR", os.path.join(REPOSITORY, "build", "bin"))
VEXLO = os.path.join(BIN_DIR, "vexlo")


class ExtensionInFirefox(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.capture = FakeCaptureServer()
        cls.site = Site()
        cls.link = cls.site.base + "/files/archive.bin"
        cls.home = tempfile.TemporaryDirectory(prefix="vexlo-ff-home-")
        cls.config = os.path.join(cls.home.name, "config")
        os.makedirs(os.path.join(cls.config, "Vexlo"))
        cls.browser = Firefox(FIREFOX, EXTENSION, native_host=os.path.join(BIN_DIR, "vexlo-native-host"),
                              environment={"HOME": cls.home.name, "XDG_CONFIG_HOME": cls.config})

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.capture.close()
        cls.site.close()
        cls.home.cleanup()

    def setUp(self):
        self.capture.requests.clear()
        self.capture.status, self.capture.body = 200, {"ok": True}
        self.set_extension_port(self.capture.port)
        self.set_vexlo_port(free_port())
        self.browser.extension_script("await browser.downloads.erase({}); window.vexloEvents.length = 0;")
        for name in os.listdir(self.browser.downloads):
            os.remove(os.path.join(self.browser.downloads, name))

    # --- helpers ---

    def set_extension_port(self, port):
        self.browser.extension_script("await browser.storage.local.set({port: args[0]});", port)

    def set_vexlo_port(self, port):
        """The port in Vexlo's settings file, which the native host reads."""
        with open(os.path.join(self.config, "Vexlo", "Vexlo.conf"), "w") as settings:
            settings.write(f"[General]\nlocalServerPort={port}\n")

    def events(self, kind, ident=None):
        return [event for event in self.browser.download_events()
                if event["kind"] == kind and (ident is None or event["id"] == ident)]

    def click_download(self, alt=False):
        """Clicks the link; returns the id of the download the browser starts."""
        self.browser.open(self.site.base + "/")
        self.browser.click("#file", alt=alt)
        created = wait_for(lambda: [event for event in self.events("created") if event["url"] == self.link])
        self.assertTrue(created, "the browser never started the download")
        return created[0]["id"]

    def downloads_of_link(self):
        return self.browser.extension_script("return await browser.downloads.search({url: args[0]});", self.link)

    def assert_taken_from_browser(self, ident):
        self.assertTrue(wait_for(lambda: self.events("erased", ident)), "the browser's download stayed in its list")
        self.assertEqual(self.downloads_of_link(), [])
        self.assertEqual([e for e in self.events("changed", ident) if e["state"] == "complete"], [])
        self.assertEqual(os.listdir(self.browser.downloads), [])

    def assert_left_to_browser(self):
        """The link ends up downloaded by the browser, once, in full."""
        done = wait_for(lambda: [item for item in self.downloads_of_link() if item["state"] == "complete"], 30)
        self.assertTrue(done, f"the browser did not finish the download: {self.downloads_of_link()}")
        self.assertEqual(len(self.downloads_of_link()), 1)
        self.assertEqual(os.path.getsize(done[0]["filename"]), Site.FILE_SIZE)
        return done[0]

    def assert_add_request(self, request):
        body = request.json()
        self.assertEqual(body["url"], self.link)
        self.assertEqual(body["referrer"], self.site.base + "/")
        self.assertEqual(body["filename"], "archive.bin")
        self.assertIn("session=abc123", body["cookies"])
        self.assertIn("Firefox/", body["userAgent"])
        self.assertIs(body["interactive"], True)
        self.assertEqual(request.headers.get("Content-Type"), "application/json")

    # --- the cases ---

    def test_clicked_download_goes_to_vexlo(self):
        ident = self.click_download()
        adds = wait_for(self.capture.adds)
        self.assertEqual(len(adds), 1)
        self.assertEqual((adds[0].method, adds[0].path), ("POST", "/add"))
        # Vexlo refuses posts from web origins; Firefox names the extension's.
        self.assertEqual(adds[0].headers.get("Origin"), self.browser.origin)
        self.assert_add_request(adds[0])
        self.assert_taken_from_browser(ident)

    def test_pings_vexlo_when_its_port_changes(self):
        self.set_extension_port(free_port())
        self.capture.requests.clear()
        self.set_extension_port(self.capture.port)
        pings = wait_for(lambda: [r for r in self.capture.requests if (r.method, r.path) == ("GET", "/ping")])
        self.assertTrue(pings, "no ping after the port changed")
        # How Vexlo tells an extension's ping from a page's or the native
        # host's: an extension origin, or a browser fetch (Sec-Fetch-Mode)
        # with no origin at all, which is what Firefox sends on such a GET.
        self.assertIn(pings[0].headers.get("Origin"), (None, self.browser.origin))
        self.assertEqual(pings[0].headers.get("Sec-Fetch-Mode"), "cors")

    def test_alt_click_lets_the_browser_download(self):
        ident = self.click_download(alt=True)
        item = self.assert_left_to_browser()
        self.assertEqual(item["id"], ident)
        self.assertEqual(self.capture.adds(), [])

    def test_download_vexlo_declines_stays_in_browser(self):
        self.capture.status, self.capture.body = 409, {"ok": False, "error": "capture-disabled"}
        ident = self.click_download()
        item = self.assert_left_to_browser()
        # This site cannot resume a transfer, so the held one ended: the browser
        # fetched the link again, as the extension's download, and the ended
        # entry left the list.
        self.assertNotEqual(item["id"], ident)
        self.assertEqual(item["byExtensionId"], EXTENSION_ID)
        self.assertEqual(os.path.basename(item["filename"]), "archive.bin")
        self.assertTrue(self.events("erased", ident))
        self.assertEqual(len(self.capture.adds()), 1, "the fresh download was offered to Vexlo again")

    def test_follows_vexlos_port_through_the_native_host(self):
        # Vexlo's localServerPort changed; the host's answer to the ping names the new
        # port, and the extension adopts it and pings Vexlo there.
        self.set_vexlo_port(self.capture.port)
        self.set_extension_port(free_port())
        own_pings = wait_for(lambda: [r for r in self.capture.requests if (r.method, r.path) == ("GET", "/ping")
                                      and r.headers.get("Sec-Fetch-Mode") == "cors"])
        self.assertTrue(own_pings, "the extension never pinged Vexlo on its new port")
        ident = self.click_download()
        adds = wait_for(self.capture.adds)
        self.assertEqual(len(adds), 1)
        self.assertEqual((adds[0].method, adds[0].path), ("POST", "/add"))
        self.assert_add_request(adds[0])
        self.assert_taken_from_browser(ident)


class FirefoxWithVexlo(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.vexlo = HeadlessVexlo(VEXLO)
        cls.port = cls.vexlo.port
        cls.site = Site()
        cls.site.capture_port = cls.port
        try:
            cls.browser = Firefox(FIREFOX, EXTENSION, environment={"HOME": cls.vexlo.folders["HOME"]})
            cls.browser.extension_script("await browser.storage.local.set({port: args[0]});", cls.port)
            cls.browser.watch_responses()
        except Exception:
            cls.site.close()
            cls.vexlo.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.site.close()
        cls.vexlo.close()

    def vexlo_list(self):
        return self.vexlo.list()

    def test_1_web_page_cannot_add(self):
        self.browser.open(self.site.base + "/post")
        results = self.browser.page_script("await window.done; return window.results;")
        # The JSON post needs a preflight, which is refused, so the page never
        # even sees an answer; the simple post is sent and refused.
        self.assertEqual(results, {"simple": "sent", "json": "blocked"})
        target = f"http://127.0.0.1:{self.port}/add"
        statuses = {status for url, _, status in self.browser.responses() if url == target}
        self.assertEqual(statuses, {403})
        self.assertEqual(self.vexlo_list().strip(), "no downloads")

    def test_2_clicked_download_reaches_vexlo(self):
        self.browser.open(self.site.base + "/")
        self.browser.click("#file")
        listed = wait_for(lambda: "archive.bin" in self.vexlo_list(), 30, interval=0.5)
        self.assertTrue(listed, "the download never appeared in Vexlo:\n" + self.vexlo_list())


if __name__ == "__main__":
    if not os.access(FIREFOX, os.X_OK):
        print(f"SKIP: no Firefox at {FIREFOX}")
        sys.exit(SKIP)
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
