"""A person's first session with the main window, on a desktop without a tray:
the window shows at start; a link dragged onto it downloads; the list is
filtered, searched, paused and resumed from a row's menu; the finished file's
checksum is shown; it is removed with its file; closing the window leaves Vexlo
running, and starting Vexlo again brings the window back."""

import hashlib
import os
import sys

import pyatspi

from desktop_session import JourneyFailed, find, find_all, press, run, showing, wait_for


def row(window, title):
    return find(window, pyatspi.ROLE_LIST_ITEM, title)


def row_status(window, title):
    item = row(window, title)
    if item is None:
        return None
    labels = [n.name for n in find_all(item, pyatspi.ROLE_LABEL) if n.name != title]
    return labels[0] if labels else None


def listed(window):
    listing = find(window, pyatspi.ROLE_LIST, "Downloads")
    return sorted(n.name for n in find_all(listing, pyatspi.ROLE_LIST_ITEM)) if listing else []


def menu_item(session, window, title, item):
    session.click(row(window, title), button=3)
    entry = wait_for("the menu entry " + item,
                     lambda: find(session.application(), pyatspi.ROLE_MENU_ITEM, item))
    press(entry)


def journey(session):
    session.start_file_server()
    session.start_vexlo()
    # No tray host on this desktop: the main window shows by itself.
    window = session.window("Vexlo")
    press(wait_for("the Downloads page", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Downloads")))
    wait_for("the empty list", lambda: find(window, pyatspi.ROLE_LABEL, "No downloads yet"))

    notes = session.link("/gen/e2e/notes.pdf?size=300000")
    if not session.drag_links([notes], window):
        raise JourneyFailed("the window refused the dropped link")
    wait_for("notes.pdf to complete", lambda: row_status(window, "notes.pdf") == "Completed", timeout=60)

    slow = session.link("/gen/e2e/slow.iso?size=20000000&rate=20000")
    if not session.drag_links([slow], window):
        raise JourneyFailed("the window refused the second link")
    wait_for("slow.iso to download", lambda: row_status(window, "slow.iso") == "Downloading", timeout=60)

    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "Completed"))
    wait_for("the completed filter", lambda: listed(window) == ["notes.pdf"])
    press(find(window, pyatspi.ROLE_PUSH_BUTTON, "All"))
    wait_for("every row again", lambda: listed(window) == ["notes.pdf", "slow.iso"])

    session.focus_window("Vexlo")
    session.click(find(window, pyatspi.ROLE_TEXT, "Search downloads"))
    session.type("SLOW")
    wait_for("the search", lambda: listed(window) == ["slow.iso"])
    session.key("ctrl+a", "BackSpace")
    wait_for("the search cleared", lambda: listed(window) == ["notes.pdf", "slow.iso"])

    menu_item(session, window, "slow.iso", "Pause")
    wait_for("slow.iso paused", lambda: row_status(window, "slow.iso") == "Paused")
    menu_item(session, window, "slow.iso", "Resume")
    wait_for("slow.iso downloading again", lambda: row_status(window, "slow.iso") == "Downloading")

    menu_item(session, window, "notes.pdf", "Verify Checksum…")
    question = session.window("Verify Checksum")
    press(find(question, pyatspi.ROLE_PUSH_BUTTON, "Verify"))
    result = session.window("SHA-256")
    path = os.path.join(session.download_folder(), "Documents", "notes.pdf")
    with open(path, "rb") as file:
        digest = hashlib.sha256(file.read()).hexdigest()
    wait_for("the digest in the result", lambda: any(digest in n.name for n in find_all(result, pyatspi.ROLE_LABEL)))
    press(find(result, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    session.no_window("SHA-256")

    menu_item(session, window, "notes.pdf", "Remove and Move File to Trash")
    wait_for("notes.pdf removed", lambda: listed(window) == ["slow.iso"])
    wait_for("the file in the trash", lambda: not os.path.exists(path))

    # Closing the window leaves Vexlo running; starting it again shows the window.
    session.focus_window("Vexlo")
    session.key("ctrl+w")
    session.no_window("Vexlo")
    if session.vexlo.poll() is not None:
        raise JourneyFailed("closing the last window quit Vexlo")
    answer = session.run_vexlo()
    if answer.returncode != 0:
        raise JourneyFailed("a second vexlo failed: " + answer.stderr.decode())
    window = session.window("Vexlo")
    if not showing(window):
        raise JourneyFailed("the window did not come back")


if __name__ == "__main__":
    sys.exit(run(journey))
