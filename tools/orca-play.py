#!/usr/bin/python3
"""The inside of tools/orca-check.sh, run in its own session bus under its display.

Starts openbox, the accessibility bus, Orca (its debug log, no speech server) and zelmor against the
computer, then plays deals by keys alone, sent with xdotool as a person types them. Reading the table
through AT-SPI serves only to know when to press the next key and what the table showed (the truth
the speech is checked against); every move is a key. At the end each event of each deal must have
been spoken: the lines of Orca's log that begin with "SPEECH OUTPUT".
"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

OUT = os.environ["ZELMOR_CHECK_OUT"]
RUN = os.environ["ZELMOR_CHECK_RUN"]
ORCA = os.environ["ZELMOR_CHECK_ORCA"]
DEALS = int(os.environ["ZELMOR_CHECK_DEALS"])
PROGRAM = os.environ["ZELMOR_CHECK_PROGRAM"]
LOG = os.path.join(OUT, "orca.log")

started = []  # the processes this script started, ended by their ids at the end
table_seen = []  # what the table showed, in order, for table.txt


def start(arguments, **options):
    name = os.path.basename(arguments[1] if arguments[0].endswith("python3") else arguments[0])
    output = open(os.path.join(OUT, name + ".out"), "w")
    process = subprocess.Popen(arguments, stdout=output, stderr=subprocess.STDOUT, cwd=RUN, **options)
    started.append(process)
    return process


def stop_all():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
    deadline = time.time() + 5
    for process in reversed(started):
        try:
            process.wait(max(0.1, deadline - time.time()))
        except subprocess.TimeoutExpired:
            process.kill()


def wait_for(condition, seconds=20.0, step=0.1):
    end = time.time() + seconds
    while time.time() < end:
        try:
            found = condition()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(step)
    return None


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=False)
        time.sleep(0.15)


def speech():
    """Orca's utterances so far, in order."""
    try:
        with open(LOG, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    return re.findall(r"SPEECH OUTPUT: '(.*?)'", text)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "zelmor":
            return app
    return None


def find_all(node, predicate, found=None, depth=0):
    found = [] if found is None else found
    if node is None or depth > 12:
        return found
    if predicate(node):
        found.append(node)
    for child in node:
        find_all(child, predicate, found, depth + 1)
    return found


def states(node):
    return node.getState()


def showing(node):
    return states(node).contains(pyatspi.STATE_SHOWING)


def enabled(node):
    return states(node).contains(pyatspi.STATE_ENABLED)


class Table:
    """The table window as AT-SPI reads it: which moves are offered, what the rows show."""

    def __init__(self, app):
        self.app = app
        self.frame = wait_for(lambda: next((w for w in app if w.getRoleName() == "frame"), None))

    def buttons(self):
        shown = {}
        for button in find_all(self.frame, lambda n: n.getRoleName() == "push button"):
            if showing(button):
                shown[button.name] = enabled(button)
        return shown

    def named(self, object_name_prefix):
        return find_all(self.frame, lambda n: n.name.startswith(object_name_prefix))

    def message(self):
        # The message line is the one label between the rows whose name is its text.
        table = next((n for n in find_all(self.frame, lambda n: n.name == "Стол")), None)
        if table is None:
            return ""
        children = list(table)
        return children[6].name if len(children) > 6 else ""


def main():
    start(["openbox"])
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1.0)
    orca = start(["/usr/bin/python3", ORCA, "--debug", "--debug-file", LOG, "-u", os.path.join(RUN, "prefs")])
    if not wait_for(lambda: "About to launch Orca" in open(LOG, encoding="utf-8", errors="replace").read(), 30):
        sys.exit("orca-check: Orca did not start")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG="ru_RU.UTF-8",
                       QT_QPA_PLATFORM="xcb")
    start([PROGRAM, "--computer", "middle"], env=environment)
    app = wait_for(application, 30)
    if not app:
        sys.exit("orca-check: zelmor did not appear on the accessibility bus")

    # The connect dialog: OK takes the focus once the computer has joined; then the match settings.
    def dialog_ok():
        for window in app:
            if window.getRoleName() == "dialog":
                for button in find_all(window, lambda n: n.getRoleName() == "push button" and n.name == "OK"):
                    if showing(button) and enabled(button):
                        return window
        return None

    first = wait_for(dialog_ok, 30)
    if not first:
        sys.exit("orca-check: the connect dialog never offered OK")
    time.sleep(0.5)
    key("Return")
    wait_for(lambda: dialog_ok() is not None and dialog_ok() != first, 10)
    time.sleep(0.5)
    key("Return")

    table = Table(app)
    results = []  # per deal: what the table showed
    for deal in range(1, DEALS + 1):
        if not wait_for(lambda: table.buttons().get("Замесить"), 60):
            sys.exit("orca-check: the deal button never came back")
        key("F2")
        shown = {"deal": deal, "messages": [], "showdown": False}
        results.append(shown)
        raised = False
        time.sleep(1.0)
        end = time.time() + 90
        while time.time() < end:
            time.sleep(0.3)
            message = table.message()
            if message and (not shown["messages"] or shown["messages"][-1] != message):
                shown["messages"].append(message)
            buttons = table.buttons()
            if buttons.get("Замесить"):
                break  # the deal is over: the deal button is back
            if "Менять" in buttons:
                key("1", "3", "F4")
                time.sleep(0.5)
            elif "Поднять>>" in buttons or "Равняю" in buttons or "Стою" in buttons or "Стоять" in buttons:
                if not raised and deal % 2 == 1 and "Поднять>>" in buttons:
                    key("F5", "space")  # a raise of 5: the stake group opens on "5"
                    raised = True
                elif deal % 4 == 0 and "Равняю" in buttons:
                    key("F7")  # a pass
                else:
                    key("F6")  # stand or call
                time.sleep(0.5)
        table_seen.append(shown)
    time.sleep(3)  # the last utterances reach the log
    key("ctrl+q")
    time.sleep(1)
    return results


def report(results):
    spoken = speech()
    with open(os.path.join(OUT, "speech.txt"), "w", encoding="utf-8") as file:
        file.write("\n".join(spoken) + "\n")
    with open(os.path.join(OUT, "table.txt"), "w", encoding="utf-8") as file:
        for shown in results:
            file.write("deal %d: %s\n" % (shown["deal"], " | ".join(shown["messages"])))
    text = "\n".join(spoken)
    missing = []
    for shown in results:
        for message in shown["messages"]:
            if message not in text:
                missing.append("deal %d: %s" % (shown["deal"], message))
    hands = text.count("Ваши карты:")
    if hands < len(results):
        missing.append("own cards spoken %d times for %d deals" % (hands, len(results)))
    for line in missing:
        print("NOT SPOKEN: " + line)
    print("orca-check: %d deals, %d utterances, %d not spoken" % (len(results), len(spoken), len(missing)))
    return 1 if missing else 0


if __name__ == "__main__":
    try:
        outcome = report(main())
    finally:
        stop_all()
    sys.exit(outcome)
