#!/usr/bin/python3
"""Reads the window and its dialogs as a screen reader does, over AT-SPI.

Run inside a private D-Bus session and an X server of its own (the test's command does both):
starts the accessibility bus and its registry, then the program given (a11y_window) with the
language set given, and checks what the program says the reader must find: the month grid with
its 42 cells, every cell named and the selected one named as the window names it, and in every
dialog a name for each control. Ends the program and the buses it started, whatever happens.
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


def check_grid(main, grid_name, cell_name):
    grids = [n for n in walk(main) if n.getRole() == pyatspi.ROLE_TABLE and n.name == grid_name]
    if len(grids) != 1:
        fail("no table named %r in the main window" % grid_name)
    grid = grids[0]
    if grid.childCount != 42:
        fail("the grid has %d cells, not 42" % grid.childCount)
    cells = [grid.getChildAtIndex(i) for i in range(grid.childCount)]
    headers = [c for c in cells
               if c.getRole() in (pyatspi.ROLE_COLUMN_HEADER, pyatspi.ROLE_TABLE_COLUMN_HEADER)]
    days = [c for c in cells if c.getRole() == pyatspi.ROLE_TABLE_CELL]
    if len(headers) != 7 or len(days) != 35:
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


def main():
    program, language = sys.argv[1], sys.argv[2]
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
        window = subprocess.Popen([program, language], stdin=subprocess.PIPE,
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
        main_title = None
        while main_title is None and time.monotonic() < deadline:
            for i in range(app.childCount):
                candidate = app.getChildAtIndex(i)
                if candidate is not None and candidate.name not in expected["DIALOG"]:
                    main_title = candidate.name
            time.sleep(0.05)
        windows = windows_of(app, [main_title] + expected["DIALOG"], deadline)
        days = check_grid(windows[main_title], expected["GRID"], expected["CELL"])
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
