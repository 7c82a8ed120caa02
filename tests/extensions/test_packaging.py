"""The pieces that must agree across files: the extension's id (from the key in
its manifest) and the host manifests' allowed origins, the host's name in the
extension, the desktop entries, the per-user registration script, and the manual
page and bash completion against what `vexlo --help` offers."""

import base64
import glob
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

REPOSITORY = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
PACKAGING = os.path.join(REPOSITORY, "packaging")
EXTENSION = os.path.join(REPOSITORY, "extensions", "browser", "webextension")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "browser"))
import chromium  # noqa: E402


def load(path):
    with open(path) as file:
        return file.read()


def host_manifest(browser, host="/opt/vexlo/bin/vexlo-native-host"):
    template = load(os.path.join(PACKAGING, "native-messaging", f"com.ombrel.vexlo.{browser}.json.in"))
    return json.loads(template.replace("@VEXLO_NATIVE_HOST@", json.dumps(host)[1:-1]))


def desktop_entry(path):
    """Groups of a .desktop file as {group: {key: value}}."""
    groups, current = {}, None
    for line in load(path).splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = groups.setdefault(line[1:-1], {})
        elif "=" in line and current is not None:
            key, _, value = line.partition("=")
            current[key] = value
    return groups


def help_text():
    """`vexlo --help` of the build, run where it cannot meet a real instance."""
    build = os.environ.get("VEXLO_BUILD_DIR")
    with tempfile.TemporaryDirectory() as home:
        env = {"PATH": os.environ["PATH"], "HOME": home, "XDG_RUNTIME_DIR": home, "LC_ALL": "C.UTF-8"}
        result = subprocess.run([os.path.join(build, "bin", "vexlo"), "--help"], env=env, capture_output=True,
                                text=True, timeout=30)
    assert result.returncode == 0, result.stderr
    return result.stdout


def help_commands(text):
    """Subcommands named in a help text: `vexlo NAME` usage lines, or two-space indented command lines."""
    commands = set()
    for line in text.splitlines():
        match = (re.match(r"^(?:Usage:)?\s*vexlo\s+([a-z][a-z-]+)(?=\s|$)", line)
                 or re.match(r"^  ([a-z][a-z-]+)(?=\s|$)", line))
        if match:
            commands.add(match[1])
    return commands


def options(text):
    return set(re.findall(r"(?<![\w-])--[a-z][a-z-]*", text))


def manual_commands(page):
    """The commands of the manual page's COMMANDS section (each the first word of a tagged paragraph)."""
    section = re.search(r"^\.SH COMMANDS\n(.*?)^\.SH ", page, re.M | re.S)[1].splitlines()
    commands = set()
    for tag, line in zip(section, section[1:]):
        match = re.match(r'^\.(?:B|BI|BR)\s+"?([a-z][a-z\\-]*)', line)
        if tag == ".TP" and match:
            commands.add(match[1].replace("\\-", "-"))
    return commands


COMPLETION = os.path.join(PACKAGING, "bash-completion", "vexlo")
BASH_COMPLETION = "/usr/share/bash-completion/bash_completion"


def complete(words):
    """What bash offers on Tab after `words` (the last one being completed) in an empty folder."""
    script = f"""
source {BASH_COMPLETION}
source "$1"
shift
COMP_WORDS=("$@") COMP_CWORD=$(($# - 1)) COMP_LINE="$*" COMP_POINT=${{#COMP_LINE}}
_vexlo vexlo "${{COMP_WORDS[-1]}}" "${{COMP_WORDS[-2]}}"
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    with tempfile.TemporaryDirectory() as empty:
        result = subprocess.run(["bash", "-c", script, "bash", COMPLETION, *words], cwd=empty, capture_output=True,
                                text=True, check=True)
    return sorted(filter(None, result.stdout.splitlines()))


class ManualAndCompletion(unittest.TestCase):
    def test_manual_and_completion_offer_what_help_offers(self):
        text = help_text()
        commands = help_commands(text)
        self.assertIn("add", commands, text)
        page = load(os.path.join(PACKAGING, "man", "vexlo.1"))
        completion = load(COMPLETION)
        completed = set(re.search(r'local commands="([^"]+)"', completion)[1].split())
        self.assertLessEqual(commands, manual_commands(page))
        self.assertLessEqual(commands, completed)
        self.assertEqual(manual_commands(page), completed)
        self.assertLessEqual(options(text), options(page.replace("\\-", "-")))
        self.assertLessEqual(options(text), options(completion))

    def test_manual_pages_render_without_warnings(self):
        for name in ("vexlo.1", "vexlo-share.1", "vexlo-native-host.1"):
            result = subprocess.run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z",
                                     os.path.join(PACKAGING, "man", name)],
                                    env=dict(os.environ, LC_ALL="C.UTF-8", MANROFFSEQ=""), capture_output=True,
                                    text=True)
            self.assertEqual((result.returncode, result.stderr), (0, ""), name)

    @unittest.skipUnless(os.path.exists(BASH_COMPLETION), "bash-completion is not installed")
    def test_completion(self):
        cases = [
            (["vexlo", "pa"], ["pause-all"]),
            (["vexlo", "--h"], ["--headless", "--help"]),
            (["vexlo", "--headless", "q"], ["quit"]),
            (["vexlo", "add", "--"], ["--again", "--video"]),
            (["vexlo", "add", "--video", "--a"], ["--again"]),
            (["vexlo", "list", "-"], ["--json"]),
            (["vexlo", "remove", "--f"], ["--files"]),
            (["vexlo", "retry", "a"], ["all-failed"]),
            (["vexlo", "components", ""], ["install"]),
            (["vexlo", "components", "install", ""], []),
            (["vexlo", "quit", ""], []),
        ]
        for words, expected in cases:
            with self.subTest(line=" ".join(words)):
                self.assertEqual(complete(words), expected)


class QmlDepends(unittest.TestCase):
    """debian/qml-depends: the Debian packages a package must depend on for the QML its sources import."""

    def qml_depends(self, qml, cmake="qt_add_qml_module(views URI Vexlo VERSION 1.0)\n"):
        with tempfile.TemporaryDirectory() as sources:
            with open(os.path.join(sources, "CMakeLists.txt"), "w") as file:
                file.write(cmake)
            with open(os.path.join(sources, "View.qml"), "w") as file:
                file.write(qml)
            return subprocess.run([os.path.join(REPOSITORY, "debian", "qml-depends"), sources], capture_output=True,
                                  text=True)

    @unittest.skipUnless(shutil.which("qtpaths6") and glob.glob("/usr/lib/*/qt6/qml/QtQuick/Controls/qmldir"),
                         "the QML modules are not installed")
    def test_packages_of_the_imports_and_what_they_load(self):
        cases = [
            # Fusion, picked at run time, is an optional import of Controls; its windows import QtQuick.Window.
            ("import QtQuick\nimport QtQuick.Controls\n",
             {"qml6-module-qtquick-controls", "qml6-module-qtquick-templates", "qml6-module-qtquick-window",
              "qml6-module-qtquick"}),
            ("import QtQuick.Layouts 1.15 as L\n  import QtQuick.Shapes\n", {"qml6-module-qtquick-layouts",
                                                                              "qml6-module-qtquick-shapes"}),
            ("import Vexlo\nimport \"../Shared\"\n", set()),
        ]
        for qml, expected in cases:
            with self.subTest(qml=qml):
                result = self.qml_depends(qml)
                self.assertEqual(result.returncode, 0, result.stderr)
                packages = set(filter(None, result.stdout.strip().split(", ")))
                self.assertLessEqual(expected, packages)
                if not expected:
                    self.assertEqual(packages, set())

    def test_an_import_no_package_holds_fails(self):
        result = self.qml_depends("import QtQuick.NoSuchModule\n")
        self.assertNotEqual(result.returncode, 0)
        self.assertIn("QtQuick.NoSuchModule", result.stderr)


class Packaging(unittest.TestCase):
    def test_host_manifests_admit_exactly_this_extension(self):
        manifest = json.loads(load(os.path.join(EXTENSION, "manifest.json")))
        digest = hashlib.sha256(base64.b64decode(manifest["key"])).hexdigest()[:32]
        extension_id = "".join(chr(ord("a") + int(c, 16)) for c in digest)
        self.assertEqual(extension_id, chromium.EXTENSION_ID)

        host_name = re.search(r'const NATIVE_HOST = "([^"]+)"', load(os.path.join(EXTENSION, "background.js")))[1]
        chromium_host = host_manifest("chromium")
        firefox_host = host_manifest("firefox")
        for host in (chromium_host, firefox_host):
            self.assertEqual(host["name"], host_name)
            self.assertEqual(host["type"], "stdio")
        self.assertEqual(chromium_host["allowed_origins"], [f"chrome-extension://{extension_id}/"])
        self.assertEqual(firefox_host["allowed_extensions"], [manifest["browser_specific_settings"]["gecko"]["id"]])

    def test_extension_asks_for_no_more_than_it_uses(self):
        manifest = json.loads(load(os.path.join(EXTENSION, "manifest.json")))
        scripts = load(os.path.join(EXTENSION, "background.js")) + load(os.path.join(EXTENSION, "options.js"))
        used = {"downloads", "contextMenus", "cookies", "storage", "alarms"}
        for permission in used:
            self.assertIn(f"api.{permission}.", scripts)
        self.assertIn("sendNativeMessage", scripts)
        self.assertEqual(set(manifest["permissions"]), used | {"nativeMessaging"})
        self.assertEqual(manifest["host_permissions"], ["http://*/*", "https://*/*"])

    def test_desktop_entries(self):
        program = desktop_entry(os.path.join(PACKAGING, "com.ombrel.vexlo.desktop"))["Desktop Entry"]
        self.assertEqual(program["MimeType"], "x-scheme-handler/vexlo;x-scheme-handler/magnet;"
                                              "application/x-bittorrent;application/metalink4+xml;")
        self.assertEqual(program["Exec"], "vexlo %U")
        share = desktop_entry(os.path.join(PACKAGING, "com.ombrel.vexlo.share.desktop"))
        self.assertEqual(share["Desktop Entry"]["Exec"], "vexlo-share %U")
        menu = desktop_entry(os.path.join(PACKAGING, "kio-servicemenus", "com.ombrel.vexlo.share.desktop"))
        self.assertEqual(menu["Desktop Action send-to-vexlo"]["Exec"], "vexlo-share %U")
        validate = shutil.which("desktop-file-validate")
        if validate:
            for name in ("com.ombrel.vexlo.desktop", "com.ombrel.vexlo.share.desktop"):
                result = subprocess.run([validate, os.path.join(PACKAGING, name)], capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_registration_script_writes_manifests_the_browsers_can_read(self):
        with tempfile.TemporaryDirectory() as root:
            home = os.path.join(root, "home")
            config = os.path.join(home, ".config")
            os.makedirs(os.path.join(config, "chromium"))  # a Chromium user; no Chrome here
            host_folder = os.path.join(root, 'odd "folder" & more|pipes\\x')
            os.makedirs(host_folder)
            host = os.path.join(host_folder, "vexlo-native-host")
            shutil.copy("/bin/true", host)
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=config)
            script = os.path.join(PACKAGING, "install-native-host")

            subprocess.run([script, host], env=env, check=True)
            chromium_file = os.path.join(config, "chromium", "NativeMessagingHosts", "com.ombrel.vexlo.json")
            firefox_file = os.path.join(home, ".mozilla", "native-messaging-hosts", "com.ombrel.vexlo.json")
            self.assertEqual(json.loads(load(chromium_file)), host_manifest("chromium", host))
            self.assertEqual(json.loads(load(firefox_file)), host_manifest("firefox", host))
            self.assertFalse(os.path.exists(os.path.join(config, "google-chrome")))

            subprocess.run([script, "--remove"], env=env, check=True)
            self.assertFalse(os.path.exists(chromium_file))
            self.assertFalse(os.path.exists(firefox_file))

    def test_install_puts_everything_where_the_desktop_looks(self):
        build = os.environ.get("VEXLO_BUILD_DIR")
        self.assertTrue(build, "VEXLO_BUILD_DIR is not set")
        with tempfile.TemporaryDirectory() as stage:
            subprocess.run(["cmake", "--install", build], env=dict(os.environ, DESTDIR=stage), check=True,
                           capture_output=True)

            def staged(path):
                return stage + path

            hosts = {
                "/etc/chromium/native-messaging-hosts/com.ombrel.vexlo.json": "chromium",
                "/etc/opt/chrome/native-messaging-hosts/com.ombrel.vexlo.json": "chromium",
                "/usr/lib/mozilla/native-messaging-hosts/com.ombrel.vexlo.json": "firefox",
            }
            for path, browser in hosts.items():
                manifest = json.loads(load(staged(path)))
                self.assertTrue(os.access(staged(manifest["path"]), os.X_OK), manifest["path"])
                self.assertEqual(manifest, host_manifest(browser, manifest["path"]))
            prefix = os.path.dirname(os.path.dirname(json.loads(load(staged(next(iter(hosts)))))["path"]))

            for program in ("vexlo", "vexlo-native-host", "vexlo-share"):
                self.assertTrue(os.access(staged(f"{prefix}/bin/{program}"), os.X_OK), program)
            share = staged(f"{prefix}/share")
            entries = [f"{share}/applications/com.ombrel.vexlo.desktop",
                       f"{share}/applications/com.ombrel.vexlo.share.desktop",
                       f"{share}/kio/servicemenus/com.ombrel.vexlo.share.desktop"]
            for entry in entries[:2]:
                result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
            self.assertTrue(os.path.isfile(entries[2]))
            self.assertTrue(os.path.isfile(f"{share}/icons/hicolor/scalable/apps/com.ombrel.vexlo.svg"))
            self.assertTrue(os.path.isfile(f"{share}/vexlo/webextension/manifest.json"))
            for page in ("vexlo.1", "vexlo-share.1", "vexlo-native-host.1"):
                self.assertTrue(os.path.isfile(f"{share}/man/man1/{page}"), page)
            self.assertTrue(os.path.isfile(f"{share}/bash-completion/completions/vexlo"))
            result = subprocess.run(["appstreamcli", "validate", "--no-net", "--pedantic",
                                     f"{share}/metainfo/com.ombrel.vexlo.metainfo.xml"],
                                    capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    result = unittest.main(exit=False, verbosity=2).result
    sys.exit(0 if result.wasSuccessful() else 1)
