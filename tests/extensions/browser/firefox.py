"""Headless Firefox with Vexlo's extension installed as a temporary add-on,
driven over Marionette (Firefox's own remote protocol; geckodriver is not
needed). Standard library only. The loopback servers come from chromium.py."""

import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import uuid

from chromium import free_port, wait_for

EXTENSION_ID = "vexlo@ombrel.com"  # the gecko id in manifest.json
NATIVE_HOST = "com.ombrel.vexlo"
ALT = "\ue00a"  # WebDriver's key value for Alt


class Marionette:
    """One Marionette connection: "<length>:<json>" messages, commands as
    [0, id, name, parameters], answers as [1, id, error, result]."""

    def __init__(self, port, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            try:
                self.sock = socket.create_connection(("127.0.0.1", port), timeout=5)
                break
            except OSError:
                if time.monotonic() > deadline:
                    raise
                time.sleep(0.2)
        self.sock.settimeout(60)
        self.buffer = b""
        self.next_id = 0
        self.lock = threading.Lock()
        hello = self._receive()
        if hello.get("applicationType") != "gecko":
            raise ConnectionError(f"not Marionette: {hello}")

    def _receive(self):
        while b":" not in self.buffer:
            self._fill()
        length, _, rest = self.buffer.partition(b":")
        self.buffer = rest
        size = int(length)
        while len(self.buffer) < size:
            self._fill()
        message, self.buffer = self.buffer[:size], self.buffer[size:]
        return json.loads(message)

    def _fill(self):
        chunk = self.sock.recv(65536)
        if not chunk:
            raise ConnectionError("Marionette closed the connection")
        self.buffer += chunk

    def call(self, name, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
            payload = json.dumps([0, ident, name, params]).encode()
            self.sock.sendall(str(len(payload)).encode() + b":" + payload)
            while True:
                kind, answer_id, error, result = self._receive()
                # Answers to commands of an earlier, timed-out call are dropped.
                if kind == 1 and answer_id == ident:
                    break
        if error:
            raise RuntimeError(f"{name}: {error.get('error')}: {error.get('message')}")
        return result

    def close(self):
        self.sock.close()


class Firefox:
    """A fresh headless Firefox with the extension installed and, when given,
    the native-messaging host registered for it under `environment`'s HOME.

    Two tabs: `page` for the web pages under test and `extension` for the
    extension's options page, whose scripts have the extension's APIs and which
    records the browser's download events (in window.vexloEvents)."""

    def __init__(self, binary, extension, native_host=None, environment=None):
        self.root = tempfile.mkdtemp(prefix="vexlo-firefox-")
        self.profile = os.path.join(self.root, "profile")
        self.downloads = os.path.join(self.root, "downloads")
        os.makedirs(self.profile)
        os.makedirs(self.downloads)
        env = dict(os.environ)
        env.update(environment or {})
        env["MOZ_HEADLESS"] = "1"
        if native_host:
            hosts = os.path.join(env["HOME"], ".mozilla", "native-messaging-hosts")
            os.makedirs(hosts, exist_ok=True)
            with open(os.path.join(hosts, NATIVE_HOST + ".json"), "w") as manifest:
                json.dump({"name": NATIVE_HOST, "description": "Vexlo", "path": native_host, "type": "stdio",
                           "allowed_extensions": [EXTENSION_ID]}, manifest)
        # Choosing the extension's internal UUID gives its pages a known address.
        self.uuid = str(uuid.uuid4())
        self.origin = f"moz-extension://{self.uuid}"
        port = free_port()
        prefs = {
            "marionette.port": port,
            "extensions.webextensions.uuids": json.dumps({EXTENSION_ID: self.uuid}),
            # Downloads go straight to a folder of ours, without asking.
            "browser.download.folderList": 2,
            "browser.download.dir": self.downloads,
            "browser.download.useDownloadDir": True,
            "browser.download.always_ask_before_handling_new_types": False,
            "browser.download.start_downloads_in_tmp_dir": False,
            "browser.download.alwaysOpenPanel": False,
            # Firefox ignores an Alt-click on a link unless told to save it, as Chromium does.
            "browser.altClickSave": True,
            # A download is otherwise held for a remote reputation check.
            "browser.safebrowsing.downloads.enabled": False,
            "browser.safebrowsing.malware.enabled": False,
            "browser.safebrowsing.phishing.enabled": False,
            "browser.shell.checkDefaultBrowser": False,
            "browser.startup.homepage_override.mstone": "ignore",
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "extensions.update.enabled": False,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
        }
        with open(os.path.join(self.profile, "user.js"), "w") as user:
            for name, value in prefs.items():
                user.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.log = open(os.path.join(self.root, "firefox.log"), "w")
        self.process = subprocess.Popen(
            # System access lets Marionette run the browser's own code, which
            # may open the extension's pages and watch the network.
            [binary, "--headless", "--marionette", "--remote-allow-system-access", "--no-remote",
             "--profile", self.profile, "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, env=env)
        try:
            self.marionette = Marionette(port, timeout=60)
            self.marionette.call("WebDriver:NewSession", capabilities={"alwaysMatch": {"pageLoadStrategy": "normal"}})
            self.marionette.call("Addon:Install", path=os.path.abspath(extension), temporary=True)
            self.page_tab = self.marionette.call("WebDriver:GetWindowHandle")["value"]
            self.extension_tab = self.marionette.call("WebDriver:NewWindow", type="tab")["handle"]
            self.current_tab = None
            self._switch(self.extension_tab)
            # Marionette will not navigate a tab to an extension's page; the browser's own code may.
            self._chrome_script(
                "gBrowser.selectedBrowser.fixupAndLoadURIString(arguments[0],"
                " {triggeringPrincipal: Services.scriptSecurityManager.getSystemPrincipal()});",
                self.origin + "/options.html")
            if not wait_for(lambda: self._options_ready(), 20):
                raise RuntimeError("the extension's options page did not load")
            self.extension_script(RECORD_DOWNLOADS)
        except Exception:
            self.quit()
            raise

    def _chrome_script(self, script, *args):
        self.marionette.call("Marionette:SetContext", value="chrome")
        try:
            return self.marionette.call("WebDriver:ExecuteScript", script=script, args=list(args))["value"]
        finally:
            self.marionette.call("Marionette:SetContext", value="content")

    def _options_ready(self):
        try:
            return self.extension_script("return typeof browser === 'object' && typeof browser.downloads;") == "object"
        except RuntimeError:
            return False

    def _switch(self, handle):
        if self.current_tab != handle:
            self.marionette.call("WebDriver:SwitchToWindow", handle=handle, focus=True)
            self.current_tab = handle

    def _run(self, handle, body, args):
        """Runs `body` (an async function body; `args` are its arguments) in a tab."""
        self._switch(handle)
        script = ("const resolve = arguments[arguments.length - 1];"
                  f"(async (...args) => {{ {body} }})(...Array.from(arguments).slice(0, -1))"
                  ".then(value => resolve({ok: value === undefined ? null : value}),"
                  " error => resolve({error: String(error && error.stack || error)}));")
        answer = self.marionette.call("WebDriver:ExecuteAsyncScript", script=script, args=list(args),
                                      scriptTimeout=30000)["value"]
        if not isinstance(answer, dict):
            raise RuntimeError(f"script ended without an answer (the page went away?): {answer!r}")
        if "error" in answer:
            raise RuntimeError(f"script failed: {answer['error']}")
        return answer["ok"]

    def extension_script(self, body, *args):
        """Runs in the extension's options page: `browser` is the extension API."""
        return self._run(self.extension_tab, body, args)

    def page_script(self, body, *args):
        return self._run(self.page_tab, body, args)

    def open(self, url):
        self._switch(self.page_tab)
        self.marionette.call("WebDriver:Navigate", url=url)

    def click(self, selector, alt=False):
        """A real (trusted) left click in the middle of the element, Alt held
        when asked."""
        x, y = self.page_script(
            "const r = document.querySelector(args[0]).getBoundingClientRect();"
            "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];", selector)
        pointer = [{"type": "pointerMove", "origin": "viewport", "x": x, "y": y, "duration": 0},
                   {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]
        actions = [{"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
                    "actions": ([{"type": "pause"}] + pointer + [{"type": "pause"}]) if alt else pointer}]
        if alt:
            actions.append({"type": "key", "id": "keyboard",
                            "actions": [{"type": "keyDown", "value": ALT}] + [{"type": "pause"}] * 3
                            + [{"type": "keyUp", "value": ALT}]})
        self.marionette.call("WebDriver:PerformActions", actions=actions)
        self.marionette.call("WebDriver:ReleaseActions")

    def watch_responses(self):
        """From now on, records the status of every HTTP answer the browser
        gets, from any tab or the extension; see responses()."""
        self._chrome_script("""
            if (!window.vexloResponses) {
              window.vexloResponses = [];
              window.vexloObserver = {observe(subject) {
                const channel = subject.QueryInterface(Ci.nsIHttpChannel);
                window.vexloResponses.push([channel.name, channel.requestMethod, channel.responseStatus]);
              }};
              Services.obs.addObserver(window.vexloObserver, "http-on-examine-response");
            }""")

    def responses(self):
        """[url, method, status] of the answers seen since watch_responses()."""
        return self._chrome_script("return window.vexloResponses;")

    def download_events(self):
        return self.extension_script("return window.vexloEvents;")

    def quit(self):
        if hasattr(self, "marionette"):
            try:
                self.marionette.call("Marionette:Quit")
            except (OSError, RuntimeError, ConnectionError):
                pass
            self.marionette.close()
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)


# The download events as the browser reports them to extensions: the same ones
# the extension's background script acts on.
RECORD_DOWNLOADS = """
window.vexloEvents = [];
const note = (kind, value) => window.vexloEvents.push({kind, ...value});
browser.downloads.onCreated.addListener(item => note("created", {id: item.id, url: item.url, state: item.state}));
browser.downloads.onChanged.addListener(delta => note("changed", {id: delta.id, state: delta.state?.current}));
browser.downloads.onErased.addListener(id => note("erased", {id}));
"""
