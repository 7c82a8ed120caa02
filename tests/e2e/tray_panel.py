"""Vexlo's tray panel and main window as a journey finds them in the
accessibility tree."""

import pyatspi

from desktop_session import find, find_all, showing


def panel(session):
    """The panel while it shows: the window that holds the "Add Link" button."""
    for window in session.application():
        if window is not None and showing(window) and find(window, pyatspi.ROLE_PUSH_BUTTON, "Add Link"):
            return window
    return None


def main_window(session):
    for window in session.application():
        if window is not None and showing(window) and find(window, pyatspi.ROLE_PUSH_BUTTON, "Downloads"):
            return window
    return None


def panel_rows(window):
    listing = find(window, pyatspi.ROLE_LIST, "Downloads")
    return [n.name for n in find_all(listing, pyatspi.ROLE_LIST_ITEM)] if listing else []


def row_status(window, title):
    item = find(window, pyatspi.ROLE_LIST_ITEM, title)
    if item is None:
        return None
    labels = [n.name for n in find_all(item, pyatspi.ROLE_LABEL) if n.name != title]
    return labels[0] if labels else None
