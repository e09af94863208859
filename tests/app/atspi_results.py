#!/usr/bin/env python3
"""Starts the program on the accessibility bus, calculates a 3-4-5 triangle from the
keyboard and checks, as a screen reader sees it over AT-SPI, that the results are said
without the keyboard focus moving: a notification becomes showing with the results, in
reading order, as its name. Orca speaks such a notification when it shows.

Usage: atspi_results.py PROGRAM   (run on an X display, inside a D-Bus session)
"""
import os
import subprocess
import sys

import pyatspi
from gi.repository import GLib

EXPECTED = "Square 6, Circumference 12, Right triangle"
TITLE = "Tessaly Geometry Calculator Q8"

program = sys.argv[1]
heard = []
state = {"typed": False, "failed": None, "polls": 0}


def on_event(event):
    try:
        role = event.source.getRole()
        name = event.source.name
    except Exception:  # the source went away
        return
    heard.append((event.type, role, name, event.detail1))


def main_frame():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            for window in app:
                if window is not None and window.name == TITLE:
                    return window
        except Exception:
            continue
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True,
                          text=True).stdout.strip()


def step():
    state["polls"] += 1
    if not state["typed"]:
        frame = main_frame()
        if frame is None or not frame.getState().contains(pyatspi.STATE_SHOWING):
            if state["polls"] > 120:
                state["failed"] = "the main window did not appear on the accessibility bus"
                pyatspi.Registry.stop()
                return False
            return True
        window = xdotool("search", "--sync", "--name", "^" + TITLE + "$").split()[0]
        xdotool("windowfocus", "--sync", window)
        # The first slot has the keyboard when the window opens: 3, Tab, 4, Tab, 5, Enter.
        for key in ["3", "Tab", "4", "Tab", "5", "Return"]:
            xdotool("key", "--delay", "80", key)
        state["typed"] = True
        state["polls"] = 0
        return True
    said = [h for h in heard if h[0].startswith("object:state-changed:showing") and h[3] == 1
            and h[1] == pyatspi.ROLE_NOTIFICATION]
    if any(h[2] == EXPECTED for h in said) or state["polls"] > 40:
        pyatspi.Registry.stop()
        return False
    return True


pyatspi.Registry.registerEventListener(
    on_event, "object:state-changed:showing", "object:state-changed:focused",
    "object:property-change:accessible-name")
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
env.pop("QT_SCALE_FACTOR", None)
process = subprocess.Popen([program], env=env)
GLib.timeout_add(500, step)
try:
    pyatspi.Registry.start()
finally:
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()

for h in heard:
    print("heard: %s role %s %r %s" % (h[0], h[1], h[2], h[3]))
if state["failed"]:
    print("FAIL:", state["failed"])
    sys.exit(1)
notifications = [h[2] for h in heard if h[0].startswith("object:state-changed:showing")
                 and h[3] == 1 and h[1] == pyatspi.ROLE_NOTIFICATION]
if EXPECTED not in notifications:
    print("FAIL: no notification said %r; notifications: %r" % (EXPECTED, notifications))
    sys.exit(1)
# The keyboard stayed in the slot: no focus went to the results.
focused_after = [h for h in heard if h[0].startswith("object:state-changed:focused")
                 and h[3] == 1 and h[1] == pyatspi.ROLE_NOTIFICATION]
if focused_after:
    print("FAIL: the notification took the focus")
    sys.exit(1)
print("PASS: a notification said %r" % EXPECTED)
