"""Walks the program's accessible tree from outside, as a screen reader does.

Started by atspi_test.sh inside its own D-Bus session and X server. Checks that the program is found
on the accessibility bus, that no control of the main window and of the task chooser lacks a name,
and that a step in manual control changes the description of the board (the object named «Поле»).
Every fault is printed with the control's role and path; the exit status is 1 when there was one.
"""

import os
import subprocess
import sys
import time

import pyatspi

APP_NAME = "Кузябрик 4.0"
BOARD_NAME = "Поле"
# Roles a user works with or reads; containers, scroll bars and separators need no name of their own.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_LIST_BOX,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_SLIDER,
    pyatspi.ROLE_SPIN_BUTTON,
    pyatspi.ROLE_PAGE_TAB,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_IMAGE,
    pyatspi.ROLE_CANVAS,
}
# Keysyms of the arrows, tried in turn until one moves the executor (a wall may stand in the way).
ARROWS = {"Right": 0xFF53, "Left": 0xFF51, "Up": 0xFF52, "Down": 0xFF54}

faults = []
# The exit status when the program could not even start, which the script tries once more: another
# virtual X server starting at the same moment can take the display number this one was given.
NOT_STARTED = 3


def wait_for(what, find, seconds=15.0):
    """Polls `find` until it returns something; stops the walk with a fault after `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # an object may vanish between two calls while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise RuntimeError(f"not found within {seconds:.0f} s: {what}")


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def children(node):
    try:
        return [child for child in node if child is not None]
    except Exception:
        return []


def walk(node, path=""):
    """Every object under `node` with its path of roles and names, depth first."""
    here = f"{path}/{node.getRoleName()}[{node.name}]"
    yield node, here
    for child in children(node):
        yield from walk(child, here)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def check_names(window, what):
    count = 0
    for node, path in walk(window):
        if node.getRole() not in NAMED_ROLES or not showing(node):
            continue
        count += 1
        if not node.name.strip():
            box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            faults.append(
                f"{what}: a control without a name: {node.getRoleName()} at {path}"
                f" (x {box.x}, y {box.y}, {box.width} x {box.height} in its window)"
            )
    print(f"{what}: {count} controls checked")


def window_named(app, start):
    for window in children(app):
        if window.name.startswith(start) and showing(window):
            return window
    return None


def find_named(root, name, role=None):
    for node, _ in walk(root):
        if node.name == name and (role is None or node.getRole() == role) and showing(node):
            return node
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "Click", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def click_middle(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b1c")


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def main_window(app):
    """The main window, past the splash (a click on the splash opens it)."""

    def found():
        window = find_named_window(app)
        if window is None:
            for other in children(app):
                if showing(other):
                    click_middle(other)
                    key(0xFF0D)
        return window

    return wait_for("the main window (its button «Задача»)", found)


def find_named_window(app):
    for window in children(app):
        if showing(window) and find_named(window, "Задача", pyatspi.ROLE_PUSH_BUTTON) is not None:
            return window
    return None


def board_description(window):
    board = find_named(window, BOARD_NAME)
    return None if board is None else board.description


def step_changes_board(app, window):
    before = board_description(window)
    if before is None:
        faults.append(f"the main window has no object named «{BOARD_NAME}»")
        return
    press(wait_for("the button «Управление»", lambda: find_named(window, "Управление")))
    wait_for("the manual control window", lambda: window_named(app, "Режим управления"))
    time.sleep(0.5)  # the window takes the keyboard as it opens
    for name, keysym in ARROWS.items():
        key(keysym)
        try:
            after = wait_for("a new description", lambda: board_description(window) != before, 3)
        except RuntimeError:
            continue
        if after:
            print(f"after {name}: {board_description(window)!r}")
            return
    faults.append(f"no arrow key changed the description of «{BOARD_NAME}» ({before!r})")


def run_checks(app):
    window = main_window(app)
    print(f"main window: {window.name!r}")
    check_names(window, "the main window")
    press(find_named(window, "Задача", pyatspi.ROLE_PUSH_BUTTON))
    chooser = wait_for("the task chooser", lambda: window_named(app, "Выберите задачу"))
    check_names(chooser, "the task chooser")
    press(wait_for("the button «Загрузить»", lambda: find_named(chooser, "Загрузить")))
    wait_for("the chooser to close", lambda: window_named(app, "Выберите задачу") is None, 5)
    time.sleep(0.5)
    step_changes_board(app, window)


def dump(app):
    """What the program showed when something was not found, to see why."""
    if app is None:
        return
    for node, path in walk(app):
        if path.count("/") <= 4:
            print("  ", path, "showing" if showing(node) else "hidden")


def main():
    program, data = sys.argv[1], sys.argv[2]
    log = open(os.path.join(os.path.dirname(data), "program.log"), "w")
    process = subprocess.Popen([program], cwd=data, stdout=log, stderr=subprocess.STDOUT)
    try:
        try:
            app = wait_for(f"the application «{APP_NAME}» on the accessibility bus", find_app, 20)
        except RuntimeError:
            if process.poll() is not None:  # it could not start at all, e.g. without its display
                print(open(log.name).read()[-2000:])
                return NOT_STARTED
            raise
        run_checks(app)
    except RuntimeError as error:
        faults.append(str(error))
        dump(find_app())
    finally:
        process.kill()
        process.wait()
    for fault in faults:
        print("FAULT:", fault)
    if faults:
        print(open(log.name).read()[-2000:])
    print("passed" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
