#!/usr/bin/python3
"""Vexlo's package on a fresh Debian 12, used as a person would.

    journey.py [--package-dir DIR] [--deb FILE] [--keep]

Builds the package (scripts/build-package, into --package-dir) unless --deb names
one, and installs it with `apt-get install ./vexlo_*.deb` into a fresh Debian 12
tree: a debootstrap'd base, cached under ~/.cache/vexlo-journey (or
$VEXLO_JOURNEY_CACHE) and refreshed monthly, with an overlay on top for each run,
so nothing of the building machine leaks in and every run starts clean. There, in
a network namespace of its own with only the loopback device, a user starts
`vexlo` under Xvfb with a private session bus and sees its window; opens a
`vexlo://add` link and a magnet link with xdg-open; finds both in `vexlo list`;
gets a loopback file in its category folder; reads `man vexlo`, completes a
subcommand in bash and validates the desktop entry. Then the package is purged and
no process may be left in the tree.

Exit status: 0 passed, 1 failed, 77 skipped: not root, or the Debian mirror of
/etc/apt/sources.list* cannot be reached (the reason is printed).
"""

import argparse
import fcntl
import glob
import hashlib
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
REPOSITORY = os.path.dirname(os.path.dirname(HERE))
FIXTURES = os.path.join(REPOSITORY, "tests", "fixtures")
SKIPPED = 77
SUITE = "bookworm"
# What a desktop user has besides the package: an X server to stand in for the
# screen, a session bus, and the man, completion and entry tools. xdg-open is not
# among them: the package depends on it, so the journey shows that it comes along.
USER_TOOLS = ["xvfb", "dbus", "dbus-bin", "desktop-file-utils", "man-db", "bash-completion", "xdotool"]
USER = "journey"
STARTED = time.monotonic()


class Skip(Exception):
    pass


class Failure(Exception):
    pass


def say(text):
    print(f"journey [{time.monotonic() - STARTED:6.1f} s] {text}", flush=True)


def run(command, check=True, **kwargs):
    result = subprocess.run(command, text=True, capture_output=True, **kwargs)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(command)} exited with {result.returncode}\n{result.stdout}{result.stderr}")
    return result


# --- the Debian mirror this machine uses ------------------------------------------

def debian_sources():
    """(type, uri, suite, components) of the configured bookworm archives."""
    entries = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*")):
        try:
            text = open(path).read()
        except OSError:
            continue
        if path.endswith(".sources"):
            for paragraph in re.split(r"\n\s*\n", text):
                fields = {}
                for line in paragraph.splitlines():
                    if line.startswith("#") or ":" not in line:
                        continue
                    key, _, value = line.partition(":")
                    fields[key.strip().lower()] = value.split()
                if "deb" not in fields.get("types", []):
                    continue
                for uri in fields.get("uris", []):
                    for suite in fields.get("suites", []):
                        entries.append((uri, suite, fields.get("components", ["main"])))
        elif path.endswith(".list"):
            for line in text.splitlines():
                words = re.sub(r"\[[^]]*\]", "", line.split("#")[0]).split()
                if len(words) >= 4 and words[0] == "deb":
                    entries.append((words[1], words[2], words[3:]))
    wanted = {SUITE, f"{SUITE}-updates", f"{SUITE}-security"}
    return [(uri.rstrip("/"), suite, components) for uri, suite, components in entries if suite in wanted]


def reachable(mirror):
    try:
        with urllib.request.urlopen(f"{mirror}/dists/{SUITE}/Release", timeout=20) as reply:
            reply.read(64)
        return None
    except (urllib.error.URLError, OSError) as error:
        return str(error)


def mirror_trouble(output):
    return re.search(r"Failed to fetch|Could not resolve|Temporary failure resolving|Unable to connect|"
                     r"Connection failed|Couldn't download|Failed getting release file", output)


def on_mirror(command, mirror, what):
    """Runs an apt or debootstrap command; a failure while the mirror is unreachable is a skip."""
    result = run(command, check=False)
    if result.returncode != 0:
        output = result.stdout + result.stderr
        error = reachable(mirror)
        if error or mirror_trouble(output):
            raise Skip(f"the Debian mirror {mirror} failed while {what} ({error or mirror_trouble(output)[0]})")
        raise Failure(f"{what} failed:\n{output}")
    return result


# --- the fresh tree -------------------------------------------------------------

def cache_folder():
    base = os.environ.get("VEXLO_JOURNEY_CACHE") or os.path.join(
        os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "vexlo-journey")
    os.makedirs(base, exist_ok=True)
    return base


def base_tree(cache, mirror, sources):
    """The debootstrap'd base for this month and this tool list, made once."""
    key = hashlib.sha256(repr((mirror, SUITE, USER_TOOLS, sources)).encode()).hexdigest()[:12]
    name = f"base-{time.strftime('%Y-%m')}-{key}"
    base = os.path.join(cache, name)
    if os.path.isdir(base):
        say(f"reusing the fresh Debian 12 tree {base}")
        return base
    for old in glob.glob(os.path.join(cache, "base-*")):
        shutil.rmtree(old, ignore_errors=True)
    building = base + ".new"
    shutil.rmtree(building, ignore_errors=True)
    debs = os.path.join(cache, "debootstrap-debs")
    os.makedirs(debs, exist_ok=True)
    say(f"bootstrapping Debian 12 from {mirror} into {building}")
    began = time.monotonic()
    on_mirror(["debootstrap", "--variant=minbase", f"--include={','.join(USER_TOOLS)}", f"--cache-dir={debs}",
               SUITE, building, mirror], mirror, "bootstrapping Debian 12")
    with open(os.path.join(building, "etc/apt/sources.list"), "w") as file:
        file.write(sources)
    # No service of a package may start inside the tree.
    policy = os.path.join(building, "usr/sbin/policy-rc.d")
    with open(policy, "w") as file:
        file.write("#!/bin/sh\nexit 101\n")
    os.chmod(policy, 0o755)
    run(["chroot", building, "apt-get", "clean"])
    os.rename(building, base)
    say(f"bootstrapped in {time.monotonic() - began:.0f} s")
    return base


class Tree:
    """One run's tree: an overlay on the base, with the mounts a system has."""

    def __init__(self, cache, base):
        self.folder = tempfile.mkdtemp(prefix="run-", dir=cache)
        self.root = os.path.join(self.folder, "root")
        self.mounts = []
        try:
            self.assemble(cache, base)
        except Failure:
            self.close()
            raise

    def assemble(self, cache, base):
        for name in ("upper", "work", "root"):
            os.makedirs(os.path.join(self.folder, name))
        self.mount(["-t", "overlay", "overlay", "-o",
                    f"lowerdir={base},upperdir={self.folder}/upper,workdir={self.folder}/work"], self.root)
        self.mount(["-t", "proc", "proc"], self.path("/proc"))
        self.mount(["-t", "devpts", "-o", "newinstance,ptmxmode=0666", "devpts"], self.path("/dev/pts"))
        self.mount(["-t", "tmpfs", "tmpfs"], self.path("/dev/shm"))
        self.mount(["-t", "tmpfs", "-o", "mode=0755", "tmpfs"], self.path("/run"))
        archives = os.path.join(cache, "archives")
        os.makedirs(os.path.join(archives, "partial"), exist_ok=True)
        self.mount(["--bind", archives], self.path("/var/cache/apt/archives"))
        for name in ("/etc/resolv.conf", "/etc/hosts"):
            shutil.copyfile(name, self.path(name))

    def path(self, inside):
        return os.path.join(self.root, inside.lstrip("/"))

    def mount(self, arguments, target):
        run(["mount", *arguments, target])
        self.mounts.append(target)

    def processes(self):
        """Processes whose root is this tree: pid and command line."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                if os.readlink(f"/proc/{entry}/root") == self.root:
                    with open(f"/proc/{entry}/cmdline", "rb") as file:
                        found.append((int(entry), file.read().replace(b"\0", b" ").decode(errors="replace")))
            except OSError:
                pass
        return found

    def settled(self, seconds=10):
        """The processes still running in the tree after giving them `seconds` to end."""
        deadline = time.monotonic() + seconds
        while self.processes() and time.monotonic() < deadline:
            time.sleep(0.2)
        return self.processes()

    def close(self):
        for pid, _ in self.processes():
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        for target in reversed(self.mounts):
            if run(["umount", target], check=False).returncode != 0:
                run(["umount", "--lazy", target], check=False)
        with open("/proc/mounts") as file:
            mounted = [line.split()[1] for line in file if line.split()[1].startswith(self.folder + "/")]
        if mounted:  # never delete through a mount that is still there
            print(f"journey: left {self.folder}, still mounted: {mounted}", flush=True)
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


def as_root(tree, command, **kwargs):
    env = {"PATH": "/usr/sbin:/usr/bin:/sbin:/bin", "LC_ALL": "C.UTF-8", "DEBIAN_FRONTEND": "noninteractive"}
    return ["chroot", tree.root, "env", "-i", *[f"{k}={v}" for k, v in env.items()], *command]


# --- the journey ------------------------------------------------------------------

def install(tree, deb, mirror):
    inside = "/tmp/" + os.path.basename(deb)
    shutil.copyfile(deb, tree.path(inside))
    on_mirror(as_root(tree, ["apt-get", "update", "-qq"]), mirror, "reading the package lists")
    # The recommended video tools are not part of this journey; leaving them out
    # keeps the first run on a new machine short.
    began = time.monotonic()
    on_mirror(as_root(tree, ["apt-get", "install", "-y", "-q", "--no-install-recommends", inside]), mirror,
              "installing the package and what it depends on")
    say(f"installed {os.path.basename(deb)} with apt-get in {time.monotonic() - began:.0f} s")
    run(as_root(tree, ["useradd", "--create-home", "--shell", "/bin/bash", "--user-group", USER]))


def purge(tree):
    run(as_root(tree, ["apt-get", "purge", "-y", "-q", "vexlo"]))
    left = [name for name in ("/usr/bin/vexlo", "/usr/share/applications/com.ombrel.vexlo.desktop",
                              "/etc/chromium/native-messaging-hosts/com.ombrel.vexlo.json",
                              "/usr/lib/mozilla/native-messaging-hosts/com.ombrel.vexlo.json",
                              "/usr/share/man/man1/vexlo.1.gz", "/usr/share/bash-completion/completions/vexlo")
            if os.path.lexists(tree.path(name))]
    if left:
        raise Failure(f"purging the package left {', '.join(left)}")
    say("purged the package")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--package-dir", default=os.path.join(REPOSITORY, "build", "package"))
    parser.add_argument("--deb", help="an already built package to use instead of building one")
    parser.add_argument("--keep", action="store_true", help="leave the run's tree for a look (unmounted)")
    parser.add_argument("--session", nargs=2, metavar=("ROOT", "LOGS"), help=argparse.SUPPRESS)
    arguments = parser.parse_args()
    if arguments.session:
        import session  # noqa: E402  (the part that runs in the network namespace)
        return session.main(*arguments.session, user=USER)

    tree = None
    try:
        if os.geteuid() != 0:
            raise Skip("it needs root for debootstrap, its mounts and chroot")
        sources = debian_sources()
        mirror = next((uri for uri, suite, _ in sources if suite == SUITE), None)
        if not mirror:
            raise Skip(f"no Debian {SUITE} archive is configured in /etc/apt/sources.list*")
        error = reachable(mirror)
        if error:
            raise Skip(f"the Debian mirror {mirror} cannot be reached ({error})")
        for tool in ("debootstrap", "dpkg-buildpackage", "lintian", "unshare", "ip"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is missing: scripts/install-deps installs it")

        deb = arguments.deb
        if not deb:
            say("building the package (scripts/build-package)")
            began = time.monotonic()
            build = subprocess.run([os.path.join(REPOSITORY, "scripts", "build-package"), arguments.package_dir],
                                   text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
            if build.returncode != 0:
                raise Failure(f"building the package failed:\n{build.stdout[-6000:]}")
            deb = re.findall(r"^build-package: (.+\.deb)$", build.stdout, re.M)[-1]
            say(f"built {deb} in {time.monotonic() - began:.0f} s")

        cache = cache_folder()
        # One journey at a time per cache: they share the base tree and apt's downloads.
        lock = open(os.path.join(cache, "lock"), "w")
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
        except BlockingIOError:
            say("waiting for another journey to finish")
            fcntl.flock(lock, fcntl.LOCK_EX)
        lines = "".join(f"deb {uri} {suite} {' '.join(components)}\n" for uri, suite, components in sources)
        base = base_tree(cache, mirror, lines)
        tree = Tree(cache, base)
        install(tree, deb, mirror)

        logs = os.path.join(tree.folder, "logs")
        os.makedirs(logs)
        session = subprocess.run(["unshare", "--net", sys.executable, os.path.abspath(__file__),
                                  "--session", tree.root, logs])
        left = tree.settled()
        if left:
            raise Failure(f"processes left running after the session: {left}")
        purge(tree)
        left = tree.settled()
        if left:
            raise Failure(f"processes left running after purging the package: {left}")
        if session.returncode != 0:
            raise Failure("the user's part of the journey failed (above)")
        say("PASSED")
        return 0
    except Skip as reason:
        print(f"journey: SKIPPED: {reason}", flush=True)
        return SKIPPED
    except Failure as failure:
        print(f"journey: FAILED: {failure}", flush=True)
        return 1
    finally:
        if tree and arguments.keep:
            print(f"journey: the tree's changes are kept in {tree.folder}/upper")
            for target in reversed(tree.mounts):
                run(["umount", "--lazy", target], check=False)
        elif tree:
            tree.close()


if __name__ == "__main__":
    sys.path.insert(0, HERE)
    sys.exit(main())
