#!/usr/bin/python3
"""Drives a zelmor window through AT-SPI, as assistive technology does, and prints what it reads.

  atspi-table.py start      presses OK in the connect dialog and in the match settings, then deals
  atspi-table.py dump       prints the tree of the table window: role, name, description, states,
                            position and size on the screen
  atspi-table.py press NAME presses the button (or chooses the radio item) of that name
  atspi-table.py listen SECONDS
                            prints the events the table sends meanwhile: names changed (the
                            message line's announcements), showing and selected states

Runs with Debian's python3 and python3-pyatspi, inside the session bus that the program uses.
"""
import sys
import time

import pyatspi

INTERESTING_STATES = [
    (pyatspi.STATE_SHOWING, "showing"),
    (pyatspi.STATE_FOCUSABLE, "focusable"),
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_SELECTABLE, "selectable"),
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_ENABLED, "enabled"),
]


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "zelmor":
            return app
    return None


def wait_for(condition, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        found = condition()
        if found:
            return found
        time.sleep(0.1)
    return None


def find(node, predicate):
    if node is None:
        return None
    if predicate(node):
        return node
    for child in node:
        found = find(child, predicate)
        if found:
            return found
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def press(name):
    app = wait_for(application)
    button = wait_for(lambda: find(app, lambda n: n.getRoleName() in ("push button", "radio button")
                                   and n.name == name and showing(n)
                                   and n.getState().contains(pyatspi.STATE_ENABLED)))
    if not button:
        sys.exit("no button " + name)
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Toggle", "toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def dump(node, depth=0):
    states = node.getState()
    marks = [word for state, word in INTERESTING_STATES if states.contains(state)]
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        place = "%d,%d %dx%d" % (box.x, box.y, box.width, box.height)
    except NotImplementedError:
        place = ""
    description = (" [" + node.description + "]") if node.description else ""
    print("%s%s \"%s\"%s {%s} %s" % ("  " * depth, node.getRoleName(), node.name, description,
                                     " ".join(marks), place))
    for child in node:
        if child is not None:
            dump(child, depth + 1)


def main():
    command = sys.argv[1] if len(sys.argv) > 1 else "dump"
    if command == "start":
        press("OK")  # the connect dialog
        time.sleep(1.0)
        press("OK")  # the match settings
        time.sleep(1.0)
        press("Замесить")
    elif command == "press":
        press(sys.argv[2])
    elif command == "listen":
        from gi.repository import GLib

        def report(event):
            source = event.source
            print("%s: %s \"%s\" %s" % (event.type, source.getRoleName(), source.name, event.detail1),
                  flush=True)

        pyatspi.Registry.registerEventListener(report, "object:property-change:accessible-name",
                                               "object:state-changed:showing",
                                               "object:state-changed:selected")
        GLib.timeout_add(int(float(sys.argv[2]) * 1000), pyatspi.Registry.stop)
        pyatspi.Registry.start()
    else:
        app = wait_for(application)
        table = find(app, lambda n: n.getRoleName() == "frame" and n.name.startswith("Зельмор"))
        dump(table or app)


if __name__ == "__main__":
    main()
