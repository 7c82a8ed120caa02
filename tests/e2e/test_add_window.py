"""Adding links through the add window: Ctrl+N in the main window opens it;
text holding three links and a batch pattern is typed in; the window counts
the links, Escape closes it without adding, and the second time its button adds
them all and every download completes. A video page's title comes from yt-dlp,
with the choice of its quality."""

import sys

import pyatspi

from desktop_session import JourneyFailed, find, find_all, press, run, wait_for


def listed(window):
    listing = find(window, pyatspi.ROLE_LIST, "Downloads")
    return sorted(n.name for n in find_all(listing, pyatspi.ROLE_LIST_ITEM)) if listing else []


def completed(window, title):
    item = find(window, pyatspi.ROLE_LIST_ITEM, title)
    return item is not None and any(n.name == "Completed" for n in find_all(item, pyatspi.ROLE_LABEL))


def open_add(session):
    session.focus_window("Vexlo")
    session.key("ctrl+n")
    add = session.window("Add Download")
    editor = wait_for("the links editor", lambda: find(add, pyatspi.ROLE_TEXT, "Links"))
    return add, editor


def journey(session):
    session.start_file_server()
    session.start_vexlo()
    window = session.window("Vexlo")
    press(wait_for("the Downloads page", lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, "Downloads")))

    add, editor = open_add(session)
    wait_for("the empty state", lambda: find(add, pyatspi.ROLE_LABEL, "No valid links yet"))
    session.focus_window("Add Download")
    session.click(editor)
    session.type(session.link("/gen/add/one.bin?size=3000"))
    # Escape leaves without adding anything.
    session.key("Escape")
    session.no_window("Add Download")

    add, editor = open_add(session)
    session.focus_window("Add Download")
    session.click(editor)
    session.type("Three: " + session.link("/gen/add/one.bin?size=3000") + " and "
                 + session.link("/gen/add/two.bin?size=3000"))
    session.key("Return")
    session.type(session.link("/gen/add/three.bin?size=3000"))
    session.key("Return")
    session.type(session.link("/gen/add/photo_[1-3].jpg?size=2000"))
    button = wait_for("the button for six links",
                      lambda: find(add, pyatspi.ROLE_PUSH_BUTTON, "Download 6 Links"))
    wait_for("the kind chip", lambda: find(add, pyatspi.ROLE_STATIC, "File \u00d7 6")
             or find(add, pyatspi.ROLE_LABEL, "File \u00d7 6"))
    if listed(window):
        raise JourneyFailed("links were added before the button was pressed: %s" % listed(window))
    press(button)
    session.no_window("Add Download")

    expected = sorted(["one.bin", "two.bin", "three.bin", "photo_1.jpg", "photo_2.jpg", "photo_3.jpg"])
    wait_for("the six downloads", lambda: listed(window) == expected, timeout=60)
    wait_for("every download to complete", lambda: all(completed(window, t) for t in expected), timeout=90)

    videos = session.start_fixture("videosite.py", "--duration", "1")
    add, editor = open_add(session)
    session.focus_window("Add Download")
    session.click(editor)
    session.type("http://127.0.0.1:%d/watch/clip" % videos)
    # A page on no known video site is a video once the person says so.
    press(wait_for("the video switch", lambda: find(add, pyatspi.ROLE_CHECK_BOX, "Force video mode")))
    wait_for("the video's title", lambda: find(add, pyatspi.ROLE_LABEL, "Clip clip (1)"), timeout=60)
    wait_for("the quality choice", lambda: find(add, pyatspi.ROLE_COMBO_BOX, "Quality"))
    session.key("Escape")
    session.no_window("Add Download")


if __name__ == "__main__":
    sys.exit(run(journey))
