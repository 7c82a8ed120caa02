"""A person watching the dashboard, on a desktop without a tray: the engine is
ready and nothing has run yet; links dropped on the window show up as a running
download with its speed and as a finished one with today's tally; the speed mode
is switched with its buttons."""

import sys

import pyatspi

from desktop_session import JourneyFailed, find, find_all, press, run, wait_for


def described(window, name):
    """The description of the shown node of that name: a count, a speed, a tooltip."""
    node = find(window, None, name)
    return node.description if node is not None else None


def journey(session):
    session.start_file_server()
    session.start_vexlo()
    window = session.window("Vexlo")
    # The main window opens on its dashboard.
    wait_for("the engine to be ready", lambda: find(window, None, "Ready"))
    for name in ("SPEED LIMIT", "UPLOAD", "DOWNLOAD", "ACTIVE TASKS", "RECENT",
                 "Finished downloads will show up here."):
        if find(window, None, name) is None:
            raise JourneyFailed("the empty dashboard lacks " + name)
    if described(window, "DOWNLOADING") != "0" or described(window, "DOWNLOAD") != "0 B/s":
        raise JourneyFailed("an idle dashboard counts something")

    notes = session.link("/gen/e2e/notes.pdf?size=300000")
    slow = session.link("/gen/e2e/slow.iso?size=20000000&rate=100000")
    if not session.drag_links([notes, slow], window):
        raise JourneyFailed("the window refused the dropped links")

    running = wait_for("the running download", lambda: find(
        find(window, pyatspi.ROLE_LIST, "Active downloads"), pyatspi.ROLE_LIST_ITEM, "slow.iso"), timeout=60)
    wait_for("one download counted", lambda: described(window, "DOWNLOADING") == "1")
    wait_for("its speed", lambda: (described(window, "DOWNLOAD") or "").endswith("KB/s"))
    wait_for("notes.pdf among the recent", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Open notes.pdf"),
             timeout=60)
    wait_for("today's tally", lambda: find(window, None, "Today: 1 file · 300 KB"))
    if find(window, None, "Finished downloads will show up here.") is not None:
        raise JourneyFailed("the recent card still says it is empty")

    # The speed mode, switched as a person would.
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Limited"))
    wait_for("the limit in force", lambda: find(window, None, "Limited · 1 MB/s"))
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Unlimited"))
    wait_for("no limit", lambda: any(n.name == "Unlimited" for n in find_all(window, pyatspi.ROLE_LABEL)))

    # Pausing it from its row moves it from the downloading count to the paused one.
    press(find(running, pyatspi.ROLE_PUSH_BUTTON, "Pause"))
    wait_for("the paused count", lambda: described(window, "PAUSED") == "1")
    if described(window, "DOWNLOADING") != "0":
        raise JourneyFailed("a paused download is still counted as downloading")


if __name__ == "__main__":
    sys.exit(run(journey))
