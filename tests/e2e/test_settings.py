"""Changing settings as a person does: Settings in the main window opens the
settings window on General; turning off "Capture links you copy" hides the rows
that depend on it and is stored at once; on the Downloads pane, turning off the
sorting into subfolders takes the folder list out of the main window's sidebar;
on the Browsers pane, "Install for Chrome" registers Vexlo's native host with
Chrome and "Remove from Chrome" takes it back, and a port typed into its Port
field is stored and announced for the next start; Ctrl+W closes the settings window and the choices are still there when it opens
again."""

import configparser
import os
import sys

import pyatspi

from desktop_session import JourneyFailed, find, find_all, press, run, wait_for


def stored(session, key):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(os.path.join(session.env["XDG_CONFIG_HOME"], "Vexlo", "Vexlo.conf"))
    return parser.get("General", key, fallback=None)


def switch(window, name):
    return wait_for("the switch " + name, lambda: find(window, None, name))


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def journey(session):
    # A Chrome this user has run: its profile folder is there to register in.
    chrome = os.path.join(session.env["XDG_CONFIG_HOME"], "google-chrome")
    os.makedirs(chrome)
    manifest = os.path.join(chrome, "NativeMessagingHosts", "com.ombrel.vexlo.json")
    session.start_vexlo()
    main = session.window("Vexlo")
    press(wait_for("the Settings button", lambda: find(main, pyatspi.ROLE_PUSH_BUTTON, "Settings")))
    settings = session.window("Vexlo Settings")
    wait_for("the General pane", lambda: find(settings, pyatspi.ROLE_HEADING, "General")
             or find(settings, pyatspi.ROLE_LABEL, "General"))

    capture = switch(settings, "Capture links you copy")
    if not checked(capture):
        raise JourneyFailed("clipboard capture starts off")
    switch(settings, "Start downloading right away (off: ask first)")
    press(capture)
    wait_for("the capture stored off", lambda: stored(session, "watchClipboard") == "false")
    wait_for("the dependent rows hidden",
             lambda: find(settings, None, "Start downloading right away (off: ask first)") is None)

    press(find(settings, pyatspi.ROLE_PUSH_BUTTON, "Downloads"))
    sort = switch(settings, "Sort downloads into subfolders by file type")
    if not find(main, pyatspi.ROLE_LABEL, "FOLDERS"):
        raise JourneyFailed("the main window lists no folders while sorting is on")
    press(sort)
    wait_for("sorting stored off", lambda: stored(session, "autoSortByCategory") == "false")
    wait_for("the folders gone from the main window", lambda: find(main, pyatspi.ROLE_LABEL, "FOLDERS") is None)

    press(find(settings, pyatspi.ROLE_PUSH_BUTTON, "Browsers"))
    press(wait_for("Install for Chrome", lambda: find(settings, pyatspi.ROLE_PUSH_BUTTON, "Install for Chrome")))
    wait_for("the native host registered with Chrome", lambda: os.path.exists(manifest))
    press(wait_for("Remove from Chrome", lambda: find(settings, pyatspi.ROLE_PUSH_BUTTON, "Remove from Chrome")))
    wait_for("the registration taken back", lambda: not os.path.exists(manifest))

    # A new port for the capture server is kept for the next start, and the pane says so.
    wait_for("the capture server listening",
             lambda: any(node.name.startswith("Listening on 127.0.0.1:")
                         for node in find_all(settings, pyatspi.ROLE_LABEL)))
    port = wait_for("the Port field", lambda: find(settings, pyatspi.ROLE_ENTRY, "Port")
                    or find(settings, pyatspi.ROLE_TEXT, "Port"))
    session.click(port)
    session.key("ctrl+a")
    session.type("52111")
    session.key("Return")
    wait_for("the port stored", lambda: stored(session, "localServerPort") == "52111")
    wait_for("the note on the new port",
             lambda: find(settings, pyatspi.ROLE_LABEL, "Vexlo listens on port 52111 from its next start."))

    session.focus_window("Vexlo Settings")
    session.key("ctrl+w")
    session.no_window("Vexlo Settings")

    press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Settings"))
    settings = session.window("Vexlo Settings")
    capture = switch(settings, "Capture links you copy")
    if checked(capture):
        raise JourneyFailed("clipboard capture is on again after reopening")
    session.run_vexlo("quit")


if __name__ == "__main__":
    sys.exit(run(journey))
