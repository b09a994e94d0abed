#!/usr/bin/python3
"""Reads the window and its dialogs as a screen reader does, over AT-SPI.

Run inside a private D-Bus session and an X server of its own (the test's command does both):
starts the accessibility bus and its registry, then the program given (a11y_window) with the
language set given, and checks what the program says the reader must find: the month grid with
its 42 cells (49 with "six": a month of six weeks, its 30th selected in the sixth), every cell
named and the selected one named as the window names it, and in every dialog a name for each
control. With a third argument "entry" the program shows the seeing entry dialog alone: every
control must bear the name of what it is, in the set's language, the dialog and its group too,
and Tab must go through them in the reading order and come back to the first. Ends the program
and the buses it started, whatever happens.
"""

import os
import signal
import subprocess
import sys
import time

import pyatspi

DEADLINE_SECONDS = 40
CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_DATE_EDITOR, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE,
}


def fail(message):
    raise SystemExit("FAIL: " + message)


def walk(node, depth=0):
    """The node and everything below it; cells of large tables are not entered."""
    if node is None or depth > 40:
        return
    yield node
    count = node.childCount
    if node.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST,
                          pyatspi.ROLE_LIST_BOX) and count > 100:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a child gone while reading
            continue
        yield from walk(child, depth + 1)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def wait_for_accessibility_bus(deadline):
    """Until the launcher owns its name on the session bus, where Qt and pyatspi ask for it."""
    while time.monotonic() < deadline:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"], capture_output=True, text=True, timeout=5)
        if "boolean true" in reply.stdout:
            return
        time.sleep(0.05)
    fail("the accessibility bus did not start")


def find_application(name, deadline):
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    fail("the program never appeared on the accessibility bus")


def windows_of(app, titles, deadline):
    """The top-level windows of app by title, once all are there."""
    while time.monotonic() < deadline:
        found = {}
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name in titles:
                found[window.name] = window
        if len(found) == len(titles):
            return found
        time.sleep(0.1)
    fail("windows missing: %s" % sorted(set(titles) - set(found)))


def describe(node):
    path = []
    while node is not None and node.getRole() != pyatspi.ROLE_APPLICATION:
        path.append("%s %r" % (node.getRoleName(), node.name))
        node = node.parent
    return " < ".join(path)


def check_grid(main, grid_name, cell_name, weeks):
    grids = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_TABLE and n.name == grid_name]
    if len(grids) != 1:
        fail("no table named %r in the main window" % grid_name)
    grid = grids[0]
    if grid.childCount != 7 * (weeks + 1):
        fail("the grid has %d cells, not %d" % (grid.childCount, 7 * (weeks + 1)))
    cells = [grid.getChildAtIndex(i) for i in range(grid.childCount)]
    headers = [c for c in cells
               if c.getRole() in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER)]
    days = [c for c in cells if c.getRole() == pyatspi.ROLE_TABLE_CELL]
    if len(headers) != 7 or len(days) != 7 * weeks:
        fail("the grid's cells: %d headers and %d days" % (len(headers), len(days)))
    unnamed = [describe(c) for c in cells if not c.name.strip()]
    if unnamed:
        fail("cells without a name: %s" % unnamed)
    # Each day cell starts with the weekday its column's header names.
    for index, cell in enumerate(days):
        header = headers[index % 7].name
        if not cell.name.startswith(header):
            fail("cell %r is not in the column of %r" % (cell.name, header))
    selected = [c for c in days if c.getState().contains(pyatspi.STATE_SELECTED)]
    if [c.name for c in selected] != [cell_name]:
        fail("the selected cell reads %r, the window says %r"
             % ([c.name for c in selected], cell_name))
    if weeks == 6 and days.index(selected[0]) != 35:
        fail("the 30th is not the first cell of the sixth week")
    return len(days)


def check_main_window(main, expected):
    """No hidden menu in the tree; every tool bar button named in the set's words, not by a
    command's inner name; the notices' button named; every control shown named."""
    hidden = expected["HIDDEN"]
    found = [describe(n) for n in walk(main) if (n.name or "").replace("&", "") == hidden]
    if found:
        fail("the hidden menu %r stands in the tree: %s" % (hidden, found))
    inner = {"ReplaceView", "Saved  Dayes", "Showfixed", "ShowNotFixed"}
    bars = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_TOOL_BAR]
    buttons = [n for bar in bars for n in walk(bar)
               if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON)]
    if len(buttons) < int(expected["TOOLBUTTONS"]):
        fail("%d tool bar buttons in the tree, %s on the bar" % (len(buttons),
                                                                  expected["TOOLBUTTONS"]))
    for button in buttons:
        if not (button.name or "").strip() or button.name in inner:
            fail("a tool bar button is named %r" % button.name)
    notices = [n for n in walk(main) if n.getRole() in (pyatspi.ROLE_PUSH_BUTTON,
                                                         pyatspi.ROLE_TOGGLE_BUTTON)
               and n.name == expected["NOTICES"]]
    if not expected["NOTICES"].strip() or not notices:
        fail("no notices' button named %r" % expected["NOTICES"])
    check_controls(main)
    return len(buttons)


def check_controls(window):
    checked = 0
    unnamed = []
    for node in walk(window):
        if node.getRole() in CONTROL_ROLES and showing(node):
            checked += 1
            if not (node.name or "").strip():
                unnamed.append(describe(node))
    if unnamed:
        fail("controls without a name:\n  " + "\n  ".join(unnamed))
    if checked == 0:
        fail("no control found in %r" % window.name)
    return checked


# The entry dialog read in each set: its name, its group's, and its controls in the Tab order
# (a control Tab does not reach, the time seen before its box is ticked, is not listed).
ENTRY = {
    "ENG": {
        "dialog": "Enter a seeing",
        "group": "The seeing",
        "order": ["Hebrew year", "Hebrew month", "Hebrew day", "Civil date", "Onah",
                  "Which night", "Time seen:", "Length of the flow", "Kind of seeing", "OK",
                  "Cancel"],
    },
    "HEB": {
        "dialog": "הזנת ראיה",
        "group": "הראיה",
        "order": ["שנה עברית", "חודש עברי", "יום בחודש העברי", "תאריך לועזי", "עונה",
                  "איזה לילה", "שעת הראיה:", "אורך הראיה", "סוג הראיה", "אישור", "ביטול"],
    },
}


def announced(node):
    """A control as a screen reader names it: a list by the label it is labelled by (on Linux
    Qt gives a list's value as its name), any other by its name."""
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        for relation in node.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
                return relation.getTarget(0).name
        return None
    return node.name


def focused(window):
    found = [n for n in walk(window)
             if n.getRole() in CONTROL_ROLES and n.getState().contains(pyatspi.STATE_FOCUSED)]
    return found[0] if found else None


def wait_for_focus(window, previous, deadline, patience=1.0):
    """The control that has the focus once it is another than previous, or after patience
    seconds the one that has it (Tab steps through the sections of the civil date first)."""
    until = min(deadline, time.monotonic() + patience)
    while time.monotonic() < until:
        node = focused(window)
        if node is not None and announced(node) != previous:
            return node
        time.sleep(0.05)
    return focused(window)


def check_entry(window, language, deadline):
    expected = ENTRY[language]
    groups = [n for n in walk(window) if n.getRole() in (pyatspi.ROLE_PANEL, pyatspi.ROLE_GROUPING)
              and n.name == expected["group"]]
    if not groups:
        fail("no group named %r in the entry dialog" % expected["group"])
    named = {announced(n) for n in walk(window) if n.getRole() in CONTROL_ROLES and showing(n)}
    missing = [name for name in expected["order"] if name not in named]
    if missing:
        fail("entry dialog controls not named %s; named: %s"
             % (missing, sorted(name or "" for name in named)))
    # Tab from the first field, as she would press it, until the focus is back on it; Tab
    # passes the civil date's sections one by one, which read as the one control.
    order = []
    node = wait_for_focus(window, None, deadline, patience=DEADLINE_SECONDS)
    if node is None:
        fail("no control of the entry dialog has the focus")
    order.append(announced(node))
    tab = 0xFF09  # XK_Tab
    for _ in range(3 * len(expected["order"])):
        pyatspi.Registry.generateKeyboardEvent(tab, None, pyatspi.KEY_SYM)
        node = wait_for_focus(window, order[-1], deadline)
        name = announced(node) if node is not None else None
        if name != order[-1]:
            order.append(name)
        if len(order) > 1 and name == order[0]:
            break
    if order != expected["order"] + expected["order"][:1]:
        fail("the Tab order of the entry dialog: %s" % order)
    return len(order) - 1


def main():
    program, language = sys.argv[1], sys.argv[2]
    six = sys.argv[3:] == ["six"]
    entry_alone = sys.argv[3:] == ["entry"]
    signal.alarm(DEADLINE_SECONDS + 10)  # the last guard: never hang the test run
    deadline = time.monotonic() + DEADLINE_SECONDS
    started = []
    try:
        bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(bus)
        wait_for_accessibility_bus(deadline)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                           QT_QPA_PLATFORM="xcb")
        window = subprocess.Popen([program, language] + sys.argv[3:4], stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, env=environment)
        started.append(window)
        expected = {"DIALOG": []}
        for line in window.stdout:
            line = line.rstrip("\n")
            if line == "READY":
                break
            key, _, value = line.partition(" ")
            if key == "DIALOG":
                expected["DIALOG"].append(value)
            else:
                expected[key] = value
        else:
            fail("the program ended before it was ready")

        app = find_application("zirvandate-accessibility", deadline)
        if entry_alone:
            entry = windows_of(app, expected["DIALOG"], deadline)[expected["DIALOG"][0]]
            if entry.name != ENTRY[language]["dialog"]:
                fail("the entry dialog is announced as %r" % entry.name)
            steps = check_entry(entry, language, deadline)
            print("%s: the entry dialog's controls named, %d Tab steps in the reading order"
                  % (language, steps))
            return
        main_title = None
        while main_title is None and time.monotonic() < deadline:
            for i in range(app.childCount):
                candidate = app.getChildAtIndex(i)
                if candidate is not None and candidate.name not in expected["DIALOG"]:
                    main_title = candidate.name
            time.sleep(0.05)
        windows = windows_of(app, [main_title] + expected["DIALOG"], deadline)
        days = check_grid(windows[main_title], expected["GRID"], expected["CELL"], 6 if six else 5)
        buttons = check_main_window(windows[main_title], expected)
        counts = {title: check_controls(windows[title]) for title in expected["DIALOG"]}
        print("%s: %d day cells named; %d tool bar buttons named; controls named per dialog: %s"
              % (language, days, buttons, counts))
    finally:
        for process in reversed(started):
            # The window ends when its input closes; the bus launcher when told to.
            if process.stdin is not None:
                process.stdin.close()
            else:
                process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


if __name__ == "__main__":
    main()
