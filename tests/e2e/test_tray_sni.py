"""A desktop whose panel shows tray icons through StatusNotifierItem (as KDE
Plasma does), with a watcher of the test's own on the session bus: Vexlo
registers its item and opens no window; the item's tooltip gives the speed and
its icon turns active while a download runs; activating the item opens the panel
by the pointer, since such a tray does not say where its icon is; the item's
exported menu opens the main window."""

import os
import select
import subprocess
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

import pyatspi  # noqa: E402

from desktop_session import JourneyFailed, run, wait_for  # noqa: E402
from tray_panel import main_window, panel  # noqa: E402

WATCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sni_watcher.py")
ITEM = "org.kde.StatusNotifierItem"


def start_watcher(session):
    watcher = subprocess.Popen(["/usr/bin/python3", WATCHER], stdout=subprocess.PIPE, env=session.env, text=True)
    session.processes.append(watcher)
    if watcher.stdout.readline().strip() != "ready":
        raise JourneyFailed("the StatusNotifierItem watcher did not start")
    return watcher


def registered_item(watcher):
    def line():
        ready, _, _ = select.select([watcher.stdout], [], [], 0.2)
        if not ready:
            return None
        words = watcher.stdout.readline().split()
        return words[1] if len(words) == 2 and words[0] == "item" else None
    return wait_for("Vexlo's StatusNotifierItem", line)


def item_property(bus, service, name):
    reply = bus.call_sync(service, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                          GLib.Variant("(ss)", (ITEM, name)), GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE,
                          5000, None)
    return reply.unpack()[0]


def tooltip_title(bus, service):
    # (icon name, icon pixmaps, title, text)
    return item_property(bus, service, "ToolTip")[2]


def menu_entry(bus, service, path, label):
    reply = bus.call_sync(service, path, "com.canonical.dbusmenu", "GetLayout",
                          GLib.Variant("(iias)", (0, -1, [])), None, Gio.DBusCallFlags.NONE, 5000, None)
    _, (_, _, children) = reply.unpack()
    for entry_id, properties, _ in children:
        if properties.get("label") == label:
            return entry_id
    raise JourneyFailed("the item's menu has no entry " + label)


def journey(session):
    session.start_file_server()
    watcher = start_watcher(session)
    vexlo = session.start_vexlo()
    service = registered_item(watcher)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    # With a tray, Vexlo lives there: no window opens by itself. (Until one does,
    # Qt does not enter the program in the accessibility tree: X is asked instead.)
    time.sleep(1.5)
    shown_windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(vexlo.pid)], env=session.env,
                                   capture_output=True, text=True).stdout.split()
    if shown_windows:
        raise JourneyFailed("a window opened at start although the desktop has a tray")

    if tooltip_title(bus, service) != "Vexlo":
        raise JourneyFailed("the idle tooltip reads " + repr(tooltip_title(bus, service)))
    idle_icon = item_property(bus, service, "IconPixmap")
    if not idle_icon:
        raise JourneyFailed("the item has no icon")

    # While a download runs, the tooltip gives the speed and the icon is the active one.
    session.run_vexlo("add", session.link("/gen/e2e/sni-slow.iso?size=20000000&rate=150000"))
    title = wait_for("the speed in the tooltip", lambda: (
        lambda t: t if t.startswith("Vexlo · ") and t.endswith("/s") else None)(tooltip_title(bus, service)))
    if item_property(bus, service, "IconPixmap") == idle_icon:
        raise JourneyFailed("the icon stayed idle while the tooltip read " + title)

    # Activated at the pointer: the panel hangs below it, centred on it.
    session.xdotool("mousemove", 700, 300)
    time.sleep(0.2)
    bus.call_sync(service, "/StatusNotifierItem", ITEM, "Activate", GLib.Variant("(ii)", (700, 300)), None,
                  Gio.DBusCallFlags.NONE, 5000, None)
    shown = wait_for("the panel", lambda: panel(session))
    box = shown.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if (box.x, box.y, box.width) != (700 - 136, 300 + 1 + 6, 272):
        raise JourneyFailed("the panel is not by the pointer: %d,%d %dx%d" % (box.x, box.y, box.width, box.height))
    session.key("Escape")
    wait_for("the panel to close", lambda: panel(session) is None, timeout=10)

    # The menu the tray shows for the item.
    path = item_property(bus, service, "Menu")
    entry = menu_entry(bus, service, path, "Open Vexlo")
    bus.call_sync(service, path, "com.canonical.dbusmenu", "Event",
                  GLib.Variant("(isvu)", (entry, "clicked", GLib.Variant("i", 0), 0)), None,
                  Gio.DBusCallFlags.NONE, 5000, None)
    wait_for("the main window", lambda: main_window(session))


if __name__ == "__main__":
    sys.exit(run(journey))
