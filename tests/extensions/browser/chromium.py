"""Headless Chromium with Vexlo's extension loaded, driven over the DevTools
protocol, plus the small loopback servers the browser tests need. Standard
library only."""

import base64
import http.server
import json
import os
import shutil
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.request

EXTENSION_ID = "mlekiecmbnlikecacbjkfhgilhpmpmaf"  # from the "key" in manifest.json
NATIVE_HOST = "com.ombrel.vexlo"
SKIP = 77


def wait_for(predicate, timeout=15.0, interval=0.05):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(interval)
    return predicate()


def read_text(path):
    try:
        with open(path) as file:
            return file.read()
    except OSError:
        return ""


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebSocket:
    """Just enough of RFC 6455 for the DevTools protocol: text frames, client
    masking, fragmented and control frames."""

    def __init__(self, url):
        assert url.startswith("ws://")
        host_port, _, path = url[len("ws://"):].partition("/")
        host, _, port = host_port.partition(":")
        self.sock = socket.create_connection((host, int(port)), timeout=30)
        key = base64.b64encode(os.urandom(16)).decode()
        self.sock.sendall(
            (f"GET /{path} HTTP/1.1\r\nHost: {host_port}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             f"Sec-WebSocket-Key: {key}\r\nSec-WebSocket-Version: 13\r\n\r\n").encode())
        response = b""
        while b"\r\n\r\n" not in response:
            chunk = self.sock.recv(1)
            if not chunk:
                raise ConnectionError("websocket handshake failed")
            response += chunk
        if b" 101 " not in response.split(b"\r\n")[0]:
            raise ConnectionError(response.decode(errors="replace"))

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            if not chunk:
                raise ConnectionError("websocket closed")
            data += chunk
        return data

    def send(self, text):
        payload = text.encode()
        header = bytes([0x81])
        if len(payload) < 126:
            header += bytes([0x80 | len(payload)])
        elif len(payload) < 65536:
            header += bytes([0x80 | 126]) + struct.pack(">H", len(payload))
        else:
            header += bytes([0x80 | 127]) + struct.pack(">Q", len(payload))
        mask = os.urandom(4)
        self.sock.sendall(header + mask + bytes(b ^ mask[i % 4] for i, b in enumerate(payload)))

    def receive(self):
        message = b""
        while True:
            first, second = self._read(2)
            length = second & 0x7F
            if length == 126:
                length = struct.unpack(">H", self._read(2))[0]
            elif length == 127:
                length = struct.unpack(">Q", self._read(8))[0]
            payload = self._read(length)
            opcode = first & 0x0F
            if opcode == 0x8:
                raise ConnectionError("websocket closed by peer")
            if opcode in (0x9, 0xA):
                continue
            message += payload
            if first & 0x80:
                return message.decode()

    def close(self):
        self.sock.close()


class DevTools:
    """One DevTools connection (browser, page or service worker). Events are
    collected in the background; commands wait for their own answer."""

    def __init__(self, url):
        self.ws = WebSocket(url)
        self.next_id = 0
        self.answers = {}
        self.events = []
        self.lock = threading.Condition()
        self.reader = threading.Thread(target=self._read_loop, daemon=True)
        self.reader.start()

    def _read_loop(self):
        try:
            while True:
                message = json.loads(self.ws.receive())
                with self.lock:
                    if "id" in message:
                        self.answers[message["id"]] = message
                    else:
                        self.events.append(message)
                    self.lock.notify_all()
        except (ConnectionError, OSError):
            with self.lock:
                self.lock.notify_all()

    def call(self, method, timeout=30, **params):
        with self.lock:
            self.next_id += 1
            ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        with self.lock:
            if not self.lock.wait_for(lambda: ident in self.answers, timeout):
                raise TimeoutError(method)
            answer = self.answers.pop(ident)
        if "error" in answer:
            raise RuntimeError(f"{method}: {answer['error']}")
        return answer.get("result", {})

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def events_named(self, method):
        with self.lock:
            return [event["params"] for event in self.events if event["method"] == method]

    def close(self):
        self.ws.close()


class Chromium:
    """A fresh headless Chromium with the extension loaded and, when given, the
    native-messaging host registered for it. The host and the openers it starts
    inherit `environment`."""

    def __init__(self, binary, extension, native_host=None, environment=None):
        self.root = tempfile.mkdtemp(prefix="vexlo-chromium-")
        self.profile = os.path.join(self.root, "profile")
        self.downloads = os.path.join(self.root, "downloads")
        os.makedirs(self.downloads)
        if native_host:
            hosts = os.path.join(self.profile, "NativeMessagingHosts")
            os.makedirs(hosts)
            with open(os.path.join(hosts, NATIVE_HOST + ".json"), "w") as manifest:
                json.dump({"name": NATIVE_HOST, "description": "Vexlo", "path": native_host, "type": "stdio",
                           "allowed_origins": [f"chrome-extension://{EXTENSION_ID}/"]}, manifest)
        env = dict(os.environ)
        env.update(environment or {})
        self.log = open(os.path.join(self.root, "chromium.log"), "w")
        self.process = subprocess.Popen(
            [binary, "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-features=DisableLoadExtensionCommandLineSwitch", "--remote-debugging-port=0",
             f"--user-data-dir={self.profile}", f"--load-extension={extension}", "about:blank"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=subprocess.STDOUT, env=env)
        active = os.path.join(self.profile, "DevToolsActivePort")
        if not wait_for(lambda: read_text(active).count("\n") >= 1, 30):
            self.quit()
            raise RuntimeError("Chromium did not open its DevTools port; see " + self.log.name)
        self.port = int(read_text(active).split("\n")[0])
        version = self._json("/json/version")
        self.browser = DevTools(version["webSocketDebuggerUrl"])
        self.browser.call("Browser.setDownloadBehavior", behavior="allowAndName", downloadPath=self.downloads,
                          eventsEnabled=True)
        worker = wait_for(lambda: self._target("service_worker", f"chrome-extension://{EXTENSION_ID}/"), 20)
        if not worker:
            targets = self._json("/json/list")
            self.quit()
            raise RuntimeError(f"the extension's service worker never started; targets: {targets}")
        self.worker = DevTools(worker["webSocketDebuggerUrl"])
        # The worker's target shows up before its script has run.
        if not wait_for(lambda: self._worker_ready(), 20):
            self.quit()
            raise RuntimeError("the extension's service worker never got its extension APIs")
        self.page = DevTools(self._target("page", "")["webSocketDebuggerUrl"])
        self.page.call("Page.enable")
        self.page.call("Network.enable")

    def _worker_ready(self):
        try:
            return self.worker.evaluate("typeof chrome.storage") == "object"
        except RuntimeError:
            return False

    def _json(self, path):
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}{path}", timeout=10) as response:
            return json.load(response)

    def _target(self, kind, url_prefix):
        for target in self._json("/json/list"):
            if target["type"] == kind and target["url"].startswith(url_prefix):
                return target
        return None

    def open(self, url):
        before = len(self.page.events_named("Page.loadEventFired"))
        self.page.call("Page.navigate", url=url)
        if not wait_for(lambda: len(self.page.events_named("Page.loadEventFired")) > before, 20):
            raise TimeoutError("page did not load: " + url)

    def click(self, selector, alt=False):
        """A real (trusted) left click in the middle of the element."""
        box = self.page.evaluate(
            f"(() => {{ const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();"
            f" return [r.left + r.width / 2, r.top + r.height / 2]; }})()")
        modifiers = 1 if alt else 0
        for kind in ("mousePressed", "mouseReleased"):
            self.page.call("Input.dispatchMouseEvent", type=kind, x=box[0], y=box[1], button="left",
                           clickCount=1, modifiers=modifiers)

    def downloads_in_state(self, state):
        return [event for event in self.browser.events_named("Browser.downloadProgress") if event["state"] == state]

    def quit(self):
        for connection in ("page", "worker", "browser"):
            if hasattr(self, connection):
                getattr(self, connection).close()
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)


class Recorded:
    def __init__(self, method, path, headers, body):
        self.method, self.path, self.headers, self.body = method, path, headers, body

    def json(self):
        return json.loads(self.body)


class FakeCaptureServer:
    """Stands in for Vexlo's capture server: records requests, answers each with
    the status and JSON body set last."""

    def __init__(self):
        self.requests = []
        self.status, self.body = 200, {"ok": True}
        owner = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def _serve(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length else b""
                owner.requests.append(Recorded(self.command, self.path, dict(self.headers), body))
                answer = json.dumps(owner.body).encode()
                self.send_response(owner.status)
                self.send_header("Content-Type", "application/json")
                self.send_header("Content-Length", str(len(answer)))
                self.end_headers()
                self.wfile.write(answer)

            do_GET = do_POST = do_OPTIONS = _serve

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def adds(self):
        return [request for request in self.requests if request.path != "/ping"]

    def close(self):
        self.server.shutdown()
        self.server.server_close()


class Site:
    """An ordinary web site on loopback: a page with a download link (and a
    session cookie), the file behind it, sent slowly enough that the extension
    holds the browser's transfer before it ends, and a page whose script posts
    to a given capture server."""

    FILE_SIZE = 1024 * 1024

    def __init__(self):
        site = self
        self.capture_port = None

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def _send(self, status, content_type, body, extra=()):
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                for name, value in extra:
                    self.send_header(name, value)
                self.end_headers()
                self.wfile.write(body)

            def do_GET(self):
                if self.path == "/":
                    page = b'<!doctype html><title>files</title><a id="file" href="/files/archive.bin">archive</a>'
                    self._send(200, "text/html", page, [("Set-Cookie", "session=abc123; Path=/")])
                elif self.path == "/files/archive.bin":
                    self.send_response(200)
                    self.send_header("Content-Type", "application/octet-stream")
                    self.send_header("Content-Disposition", 'attachment; filename="archive.bin"')
                    self.send_header("Content-Length", str(site.FILE_SIZE))
                    self.end_headers()
                    try:
                        for _ in range(site.FILE_SIZE // 65536):
                            self.wfile.write(b"\0" * 65536)
                            self.wfile.flush()
                            time.sleep(0.05)
                    except (BrokenPipeError, ConnectionResetError):
                        pass
                elif self.path.startswith("/post"):
                    script = POST_PAGE_SCRIPT % {"port": site.capture_port}
                    self._send(200, "text/html", f"<!doctype html><script>{script}</script>".encode())
                else:
                    self._send(404, "text/plain", b"not found")

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.port = self.server.server_address[1]
        self.base = f"http://127.0.0.1:{self.port}"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


# What a hostile page could try: a simple text/plain POST that needs no
# preflight, and a JSON POST that does. Each result lands in window.results.
POST_PAGE_SCRIPT = """
window.results = {};
const target = "http://127.0.0.1:%(port)d/add";
const body = JSON.stringify({url: "https://example.com/planted.zip"});
window.done = Promise.all([
  fetch(target, {method: "POST", mode: "no-cors", headers: {"Content-Type": "text/plain"}, body})
    .then(r => { results.simple = "sent"; }, e => { results.simple = "error"; }),
  fetch(target, {method: "POST", headers: {"Content-Type": "application/json"}, body})
    .then(r => { results.json = r.status; }, e => { results.json = "blocked"; }),
]);
"""
