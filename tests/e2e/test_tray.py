"""A session on a desktop with a tray (trayer, an XEmbed tray host): Vexlo starts
in the tray and opens no window; a link copied in another program opens the panel
by itself with its question, and its Download button downloads it; a click on the
icon opens the panel beside the icon; a link typed into the panel's field downloads and its row shows there;
Escape, a click elsewhere and a second click on the icon close the panel; the
icon's menu ("Open Vexlo", its first entry) opens the main window; Ctrl and a
click open the menu too, and its Pause All pauses the download the panel lists;
the panel's power button quits Vexlo."""

import ctypes
import os
import re
import subprocess
import sys
import time

import pyatspi

from desktop_session import JourneyFailed, find, press, run, wait_for
from tray_panel import main_window, panel, panel_rows, row_status

CLIPBOARD_OWNER = os.environ.get("VEXLO_CLIPBOARD_OWNER", "build/tests/vexlo-test-clipboard-owner")


# A line of `xwininfo -root -tree` for one of Vexlo's windows: size and absolute place.
ICON_LINE = re.compile(r'"Vexlo": \("vexlo" "Vexlo"\)\s+(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)')


def start_tray(session):
    tray = subprocess.Popen(["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                             "--height", "26", "--SetDockType", "true"], env=session.env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    session.processes.append(tray)
    wait_for("the tray to take its selection", lambda: tray_owned(session.env["DISPLAY"]))


def tray_owned(display):
    """Whether a tray host owns the screen's system-tray selection (XEmbed)."""
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XGetSelectionOwner.restype = ctypes.c_ulong
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    connection = x11.XOpenDisplay(display.encode())
    if not connection:
        return False
    try:
        return x11.XGetSelectionOwner(connection, x11.XInternAtom(connection, b"_NET_SYSTEM_TRAY_S0", 0)) != 0
    finally:
        x11.XCloseDisplay(connection)


def tray_icon(session):
    """The frame of Vexlo's icon in the tray: its small X window, embedded in the tray's."""
    tree = subprocess.run(["xwininfo", "-root", "-tree"], env=session.env, capture_output=True, text=True).stdout
    for line in tree.splitlines():
        found = ICON_LINE.search(line)
        if found:
            width, height, x, y = map(int, found.groups())
            if width <= 40 and height <= 40:
                return x, y, width, height
    return None


def click_icon(session, button=1):
    x, y, width, height = wait_for("Vexlo's tray icon", lambda: tray_icon(session))
    session.xdotool("mousemove", x + width // 2, y + height // 2)
    time.sleep(0.2)
    session.xdotool("click", button)


def ask_before_clipboard_downloads(session):
    """The setting that keeps copied links waiting for the panel's question."""
    session.write_settings(clipboardAutoStart="false")


def copy_until_offered(session, link):
    """Copies `link` in another program, again while Vexlo is still starting, until
    the panel opens by itself with its question."""
    for _ in range(10):
        owner = subprocess.Popen([CLIPBOARD_OWNER, link], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                 env=session.env, text=True)
        session.processes.append(owner)
        if owner.stdout.readline().strip() != "ready":
            raise JourneyFailed("the clipboard owner did not start")
        try:
            return wait_for("the panel with the copied link", lambda: panel(session), timeout=2)
        except JourneyFailed:
            owner.stdin.close()
            owner.wait(5)
    raise JourneyFailed("the copied link was never offered")


def closed(session, what):
    wait_for("the panel to close after " + what, lambda: panel(session) is None, timeout=10)


def journey(session):
    session.start_file_server()
    start_tray(session)
    ask_before_clipboard_downloads(session)
    vexlo = session.start_vexlo()
    session.application()
    icon = wait_for("Vexlo's tray icon", lambda: tray_icon(session))
    # With a tray, Vexlo lives there: no window opens by itself.
    time.sleep(1.5)
    if main_window(session) is not None or panel(session) is not None:
        raise JourneyFailed("a window opened at start although the desktop has a tray")

    # A link copied in another program: the panel opens by itself and asks.
    song = session.link("/gen/e2e/tray-song.mp3?size=200000")
    shown = copy_until_offered(session, song)
    wait_for("the question", lambda: find(shown, pyatspi.ROLE_LABEL, "Download the copied link?"))
    press(find(shown, pyatspi.ROLE_PUSH_BUTTON, "Download"))
    wait_for("the copied link's row", lambda: panel_rows(shown) == ["tray-song.mp3"], timeout=30)
    wait_for("the question to go", lambda: find(shown, pyatspi.ROLE_LABEL, "Download the copied link?") is None)
    session.key("Escape")
    closed(session, "Escape")

    click_icon(session)
    shown = wait_for("the panel", lambda: panel(session))
    box = shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    icon_x, icon_y, icon_width, icon_height = icon
    if box.width != 272 or box.y < icon_y + icon_height or box.x + box.width > 1280 - 8:
        raise JourneyFailed("the panel is not beside its icon: %d,%d %dx%d under an icon at %d,%d"
                            % (box.x, box.y, box.width, box.height, icon_x, icon_y))
    wait_for("the song to complete", lambda: row_status(shown, "tray-song.mp3") == "Completed", timeout=60)
    wait_for("the status line", lambda: find(shown, pyatspi.ROLE_LABEL, "Ready"))

    # A link typed into the field downloads, and its row shows in the panel.
    notes = session.link("/gen/e2e/tray-notes.pdf?size=300000")
    session.click(wait_for("the link field", lambda: find(shown, pyatspi.ROLE_TEXT, "Paste a link…")))
    session.type(notes)
    session.key("Return")
    wait_for("the row in the panel", lambda: panel_rows(shown) == ["tray-notes.pdf", "tray-song.mp3"], timeout=30)
    wait_for("the download to complete", lambda: row_status(shown, "tray-notes.pdf") == "Completed", timeout=60)

    session.key("Escape")
    closed(session, "Escape")

    click_icon(session)
    wait_for("the panel again", lambda: panel(session))
    session.xdotool("mousemove", 300, 500)
    time.sleep(0.2)
    session.xdotool("click", 1)
    closed(session, "a click elsewhere")

    click_icon(session)
    wait_for("the panel once more", lambda: panel(session))
    time.sleep(0.5)
    click_icon(session)
    closed(session, "a second click on the icon")

    # The icon's menu leads to the main window. Qt 6.4 leaves the tray's menu out of
    # the accessibility tree: its first entry is taken with the keyboard.
    click_icon(session, button=3)
    time.sleep(1)
    session.key("Down", "Return")
    wait_for("the main window", lambda: main_window(session))

    # Ctrl and a click open the same menu: Pause All, its third entry, pauses the
    # download the panel then shows as paused.
    slow = session.link("/gen/e2e/tray-slow.iso?size=20000000&rate=150000")
    session.run_vexlo("add", slow)
    click_icon(session)
    shown = wait_for("the panel with the new download", lambda: panel(session))
    wait_for("tray-slow.iso to download",
             lambda: row_status(shown, "tray-slow.iso") == "Downloading", timeout=30)
    session.key("Escape")
    closed(session, "Escape")
    session.xdotool("keydown", "ctrl")
    click_icon(session)
    session.xdotool("keyup", "ctrl")
    time.sleep(1)
    session.key("Down", "Down", "Down", "Return")
    click_icon(session)
    shown = wait_for("the panel", lambda: panel(session))
    wait_for("tray-slow.iso paused", lambda: row_status(shown, "tray-slow.iso") == "Paused", timeout=30)

    press(wait_for("the power button", lambda: find(panel(session), pyatspi.ROLE_PUSH_BUTTON, "Quit Vexlo")))
    try:
        vexlo.wait(20)
    except subprocess.TimeoutExpired:
        raise JourneyFailed("Vexlo did not quit from the panel")


if __name__ == "__main__":
    sys.exit(run(journey))
