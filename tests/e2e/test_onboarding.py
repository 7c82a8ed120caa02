"""The first start as a new user meets it: the tour opens by itself once Vexlo
is ready, its footer counts the steps, the rail jumps between them, a switch in
it is a setting stored at once, and finishing opens the main window. The next
start goes straight to work."""

import os
import sys
import time

import pyatspi

from desktop_session import JourneyFailed, find, press, run, wait_for

TOUR = "Welcome to Vexlo"


def label(window, text):
    return find(window, pyatspi.ROLE_LABEL, text)


def button(window, name):
    return wait_for("the button " + name, lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, name))


def stored(session, key):
    path = os.path.join(session.env["XDG_CONFIG_HOME"], "Vexlo", "Vexlo.conf")
    with open(path) as settings:
        for line in settings:
            name, _, value = line.strip().partition("=")
            if name == key:
                return value
    return None


def journey(session):
    session.start_vexlo()
    tour = session.window(TOUR, timeout=60)
    wait_for("the first step", lambda: label(tour, "1 / 4") and label(tour, TOUR))
    if find(tour, pyatspi.ROLE_PUSH_BUTTON, "Back"):
        raise JourneyFailed("the first step offers Back")
    button(tour, "Skip")

    press(button(tour, "Continue"))
    wait_for("the browser step", lambda: label(tour, "2 / 4")
             and label(tour, "Turn on the browser extension"))
    press(button(tour, "Back"))
    wait_for("the first step again", lambda: label(tour, "1 / 4"))
    # Return is the primary button's.
    session.focus_window(TOUR)
    session.key("Return")
    wait_for("Return to lead on", lambda: label(tour, "2 / 4"))

    # The rail jumps straight to a step.
    press(button(tour, "Capture"))
    wait_for("the last step", lambda: label(tour, "4 / 4")
             and label(tour, "Grab links without thinking"))

    switch = wait_for("the clipboard switch", lambda: find(tour, pyatspi.ROLE_CHECK_BOX, "Capture links you copy")
                      or find(tour, pyatspi.ROLE_TOGGLE_BUTTON, "Capture links you copy"))
    was_on = switch.getState().contains(pyatspi.STATE_CHECKED)
    press(switch)
    wait_for("the clipboard setting stored", lambda: stored(session, "watchClipboard") == str(not was_on).lower())

    press(button(tour, "Start Using Vexlo"))
    session.no_window(TOUR)
    session.window("Vexlo")
    if stored(session, "onboarded") != "true":
        raise JourneyFailed("the first start was not recorded")

    # The next start shows no tour.
    if session.run_vexlo("quit").returncode != 0:
        raise JourneyFailed("vexlo quit failed")
    session.vexlo.wait(20)
    session.start_vexlo()
    session.window("Vexlo", timeout=60)
    time.sleep(3)
    if find(session.application(), pyatspi.ROLE_FRAME, TOUR):
        raise JourneyFailed("the tour came back on the second start")


if __name__ == "__main__":
    sys.exit(run(journey, first_start=True))
