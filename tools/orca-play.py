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
LANGUAGE = os.environ.get("ZELMOR_CHECK_LANGUAGE", "ru")

# The table's words in its two interfaces: the buttons, the journal's title, the partner's row, and
# how journal lines begin.
WORDS = {
    "ru": {"locale": "C.UTF-8", "deal": "Замесить", "change": "Менять", "raise": "Поднять>>",
           "call": "Равняю", "stand": ("Стою", "Стоять"), "journal": "Журнал партии",
           "partner card": "карта партнера", "back": "Рубашка", "deal line": "Сдача ",
           "own cards": "Ваши карты:", "partner": "Партнер", "deal end": "Итог сдачи",
           "showdown": "Вскрытие", "bank": ("забрал", "Банк пополам")},
    "en": {"locale": "en_US.UTF-8", "deal": "Deal", "change": "Change", "raise": "Raise>>",
           "call": "Call", "stand": ("Stand",), "journal": "Match journal",
           "partner card": "partner's card", "back": "Card back", "deal line": "Deal ",
           "own cards": "Your cards:", "partner": "The partner", "deal end": "After deal",
           "showdown": "Showdown", "bank": ("took the bank", "The bank is split")},
}[LANGUAGE]

started = []  # the processes this script started, ended by their ids at the end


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
    # An utterance is quoted up to the quote before the voice Orca logs after it ("{...}"); the
    # text may hold quotes itself.
    quoted = re.compile(r"(.*)'(?: voice=\S+)? ?(?:\{.*\})?$")
    return [quoted.match(found).group(1) if quoted.match(found) else found
            for found in re.findall(r"SPEECH OUTPUT: '(.*)", text)]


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
        """The buttons showing, by name, with whether each is enabled; none while the window is busy
        (it does not answer during the showdown's pauses)."""
        shown = {}
        try:
            for button in find_all(self.frame, lambda n: n.getRoleName() == "push button"):
                if showing(button):
                    shown[button.name] = enabled(button)
        except Exception:
            return {}
        return shown

    def partner_cards_shown(self):
        """Whether the partner's row shows faces: a showdown turned it up."""
        cards = find_all(self.frame, lambda n: n.description.startswith(WORDS["partner card"]))
        return len(cards) == 5 and all(card.name not in (WORDS["back"], "") for card in cards)


def journal_lines(app):
    """The lines of the journal window, read as text through AT-SPI."""
    try:
        views = find_all(app, lambda n: n.name == WORDS["journal"] and n.getRoleName() != "frame")
    except Exception:
        return []
    for view in views:
        try:
            text = view.queryText()
        except NotImplementedError:
            continue
        return [line for line in text.getText(0, -1).split("\n") if line.strip()]
    return []


def main():
    start(["openbox"])
    start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1.0)
    # Orca's own words in English ("notification"), whatever the machine's language.
    start(["/usr/bin/python3", ORCA, "--debug", "--debug-file", LOG, "-u", os.path.join(RUN, "prefs")],
          env=dict(os.environ, LANG="C.UTF-8", LANGUAGE="", LC_ALL="C.UTF-8"))
    if not wait_for(lambda: "About to launch Orca" in open(LOG, encoding="utf-8", errors="replace").read(), 30):
        sys.exit("orca-check: Orca did not start")
    # The Russian interface is the C locale's, which every machine has; Qt reads the English one
    # from the variables, whether or not the machine has that locale.
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LANG=WORDS["locale"], LANGUAGE="", LC_ALL=WORDS["locale"])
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
    deal = 0
    showdowns = 0
    # The deals asked for, and more (up to eight) until one has come to a showdown.
    while deal < DEALS or (showdowns == 0 and deal < DEALS + 8):
        deal += 1
        if not wait_for(lambda: table.buttons().get(WORDS["deal"]), 60):
            sys.exit("orca-check: the deal button never came back")
        key("F2")
        raised = False
        if deal == 2:
            # The partner opens this deal while the player reads the journal: its move must be heard
            # there too. Escape closes the journal and the table has the keys again.
            key("ctrl+j")
            time.sleep(3.0)
            key("Escape")
        time.sleep(1.0)
        end = time.time() + 90
        while time.time() < end:
            time.sleep(0.3)
            buttons = table.buttons()
            if buttons.get(WORDS["deal"]):
                break  # the deal is over: the deal button is back
            if WORDS["change"] in buttons:
                key("1", "3", "F4")
                time.sleep(0.5)
            elif any(word in buttons for word in (WORDS["raise"], WORDS["call"]) + WORDS["stand"]):
                if not raised and deal % 2 == 1 and WORDS["raise"] in buttons:
                    key("F5", "space")  # a raise of 5: the stake group opens on "5"
                    raised = True
                elif deal % 4 == 0 and WORDS["call"] in buttons:
                    key("F7")  # a pass
                else:
                    key("F6")  # stand or call
                time.sleep(0.5)
        if wait_for(table.partner_cards_shown, 2):
            showdowns += 1
    time.sleep(3)  # the last utterances reach the log
    key("ctrl+j")  # the journal, the record of what happened, to check the speech against
    lines = wait_for(lambda: journal_lines(app), 10) or []
    key("ctrl+q")
    time.sleep(1)
    return lines


def deals_of(lines):
    """The journal's lines by deal: each deal from its opening line to the next one."""
    deals = []
    for line in lines:
        if line.startswith(WORDS["deal line"]):
            deals.append([])
        if deals:
            deals[-1].append(line)
    return deals


# What each deal must have had spoken, by the journal lines that tell it.
REQUIRED = [
    ("own cards", lambda line: WORDS["own cards"] in line),
    ("partner's actions", lambda line: line.startswith(WORDS["partner"])),
    ("the end of the deal", lambda line: line.startswith(WORDS["deal end"])),
]


def report(lines):
    spoken = speech()
    with open(os.path.join(OUT, "speech.txt"), "w", encoding="utf-8") as file:
        file.write("\n".join(spoken) + "\n")
    with open(os.path.join(OUT, "journal.txt"), "w", encoding="utf-8") as file:
        file.write("\n".join(lines) + "\n")
    # Only what the table said by itself counts: not what Orca read on its own when the focus moved
    # (the journal's last line, once the journal opens).
    text = "\n".join(said for said in spoken if said.startswith("notification "))
    deals = deals_of(lines)
    failures = []
    if len(deals) < DEALS:
        failures.append("the journal tells %d deals of %d" % (len(deals), DEALS))
    if not any(line.startswith(WORDS["showdown"]) for line in lines):
        failures.append("no deal came to a showdown")
    showdowns = 0
    for number, deal in enumerate(deals, 1):
        for line in deal:
            if line not in text:
                failures.append("deal %d, not spoken: %s" % (number, line))
        for what, test in REQUIRED:
            if not any(test(line) for line in deal):
                failures.append("deal %d: the journal tells no %s" % (number, what))
        if any(line.startswith(WORDS["showdown"]) for line in deal):
            showdowns += 1
            if not any(any(word in line for word in WORDS["bank"]) for line in deal):
                failures.append("deal %d: a showdown with no winner and amount" % number)
        kinds = [line[len(WORDS["partner"]):].split()[0] for line in deal if line.startswith(WORDS["partner"])]
        print("deal %d: %d lines, all spoken%s; partner: %s" % (
            number, len(deal), "" if not any(f.startswith("deal %d," % number) for f in failures) else " NOT",
            ", ".join(kinds)))
    # While the journal held the focus in the second deal, the partner's move was said all the same.
    try:
        opened = spoken.index(WORDS["journal"] + " read only text.")
        closed = next(i for i in range(opened, len(spoken)) if spoken[i].startswith("escape"))
        if not any(said.startswith("notification " + WORDS["partner"]) for said in spoken[opened:closed]):
            failures.append("nothing of the partner's was said while the journal had the focus")
    except (ValueError, StopIteration):
        failures.append("the journal never had the focus in the second deal")
    for failure in failures:
        print("orca-check: " + failure)
    print("orca-check: %d deals (%d with a showdown), %d journal lines, %d utterances: %s" % (
        len(deals), showdowns, len(lines), len(spoken), "FAILED" if failures else "every event spoken"))
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        outcome = report(main())
    finally:
        stop_all()
    sys.exit(outcome)
