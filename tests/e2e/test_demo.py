"""The demo as a person presenting Vexlo runs it: `vexlo --demo` beside a running
Vexlo shows its own made-up list (the running one keeps its own), starts on the
list page when asked, goes on when its backdrop is no picture, and leaves nothing
behind in the home folder when it ends."""

import os
import subprocess
import time

import pyatspi

from desktop_session import BIN, JourneyFailed, find, find_all, press, run, showing, wait_for

TITLES = ["Northern Lights over Lofoten.mp4", "ubuntu-26.04-desktop-arm64.iso", "design-kit-4.0.zip",
          "Podcast Episode 212.m4a", "Sample Footage 4K.mov", "Annual Report 2026.pdf"]


def files_below(folder):
    return sorted(os.path.relpath(os.path.join(path, name), folder)
                  for path, _, names in os.walk(folder) for name in names)


def demo_window(session, process):
    """The demo's main window: the one whose list shows the made-up downloads."""
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "Vexlo" or app.get_process_id() != process.pid:
                continue
            for window in app:
                if window is not None and showing(window) and find(window, pyatspi.ROLE_PUSH_BUTTON, "Downloads"):
                    return window
        return None
    return wait_for("the demo's window", found)


def listed(window):
    listing = find(window, pyatspi.ROLE_LIST, "Downloads")
    return [n.name for n in find_all(listing, pyatspi.ROLE_LIST_ITEM)] if listing else []


def journey(session):
    home = session.env["HOME"]
    # The user's own Vexlo runs, headless, with its own (empty) list.
    session.start_vexlo("--headless")
    wait_for("the running Vexlo", lambda: session.run_vexlo("list").returncode == 0)
    before = files_below(home)

    not_a_picture = os.path.join(session.root, "backdrop.png")
    with open(not_a_picture, "w") as file:
        file.write("not a picture")
    demo = subprocess.Popen([BIN, "--demo", "--demo-show", "downloads", "--demo-backdrop", not_a_picture],
                            env=session.env)
    session.processes.append(demo)
    window = demo_window(session, demo)
    wait_for("the made-up list on the list page", lambda: listed(window)[:len(TITLES)] == TITLES)

    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Completed"))
    wait_for("the completed ones", lambda: listed(window)[:2] == ["Annual Report 2026.pdf",
                                                                   "Lecture 12 \u2013 Typography.mp4"])
    # The running Vexlo neither heard of the demo nor took its list.
    listing = session.run_vexlo("list")
    if listing.returncode != 0 or b"design-kit" in listing.stdout:
        raise JourneyFailed("the running Vexlo lists the demo's downloads: %r" % listing.stdout)

    demo.terminate()
    if demo.wait(20) != 0:
        raise JourneyFailed("the demo did not end cleanly")
    time.sleep(0.5)
    after = files_below(home)
    # A window's frame is kept when it closes: not the demo's.
    frames = os.path.join(session.env["XDG_DATA_HOME"], "Vexlo", "windows.ini")
    if os.path.exists(frames) or after != before:
        raise JourneyFailed("the demo left files behind: %s" % sorted(set(after) - set(before)))


if __name__ == "__main__":
    raise SystemExit(run(journey))
