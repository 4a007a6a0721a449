"""Reads the running program over the AT-SPI accessibility bus, as a screen
reader does, and checks what a user who cannot see hears and what the window
manager keeps in view. Run by screen_reader_session.sh, which starts the
program in a desktop session of its own; run with Debian's python3, whose
pyatspi is libatspi's."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = "Log-optimální sázení"
failures = []
checks = 0


def check(condition, what):
    global checks
    checks += 1
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def poll(find, what, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: {what} did not appear")


def descendants(node, role=None, name=None):
    """Every descendant shown on the bus with the role and name, in order;
    one that goes away while it is read is left out."""
    found = []
    for child in node:
        try:
            if child is None:
                continue
            if (role is None or child.getRoleName() == role) and (name is None or child.name == name):
                found.append(child)
            found.extend(descendants(child, role, name))
        except GLib.GError:  # gone meanwhile
            pass
    return found


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def labelled_by(node):
    return [r.getTarget(i).name for r in node.getRelationSet()
            if r.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(r.getNTargets())]


def selected_children(node):
    """What a screen reader finds selected under a drop-down: the selected
    items of the list it opens."""
    return [item.name for item in descendants(node, "list item") if "selected" in states(item)]


heard = []  # (kind, role, name) of each event of interest, as it came
wanted = None  # what ends the present wait for events


def on_event(event):
    if event.type == "object:property-change:accessible-name":
        heard.append(("name", event.source.getRoleName(), event.any_data))
    elif event.type.startswith("object:state-changed:focused") and event.detail1 == 1:
        heard.append(("focus", event.source.getRoleName(), event.source.name))
    else:
        return
    if wanted is not None and wanted():
        pyatspi.Registry.stop()


def listen(act, until, seconds=20):
    """Does `act` and listens to the bus, as a screen reader listens, until
    `until()` holds or `seconds` have passed; returns whether it held."""
    global wanted
    heard.clear()
    wanted = until
    GLib.idle_add(lambda: act() and False)
    timeout = GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() and False)
    pyatspi.Registry.start()
    wanted = None
    if GLib.main_context_default().find_source_by_id(timeout) is not None:
        GLib.source_remove(timeout)
    return until()


def combo_names():
    """The names a drop-down announced as its own while listening."""
    return [name for kind, role, name in heard if kind == "name" and role == "combo box"]


def press(button):
    button.queryAction().doAction(0)


def xdotool(*args):
    """xdotool's words; a search that finds nothing gives none."""
    return subprocess.run(["xdotool", *args], capture_output=True, text=True).stdout.split()


def x_windows(title):
    return xdotool("search", "--onlyvisible", "--name", f"^{title}$")


def x_window(title):
    return poll(lambda: x_windows(title)[:1], f"the X window {title}")[0]


def top_levels(app, role, title=None):
    """The program's windows of the role (and title) now: a window that
    closes while it is read is gone."""
    found = []
    for window in app:
        try:
            if window is not None and window.getRoleName() == role and title in (None, window.name):
                found.append(window)
        except GLib.GError:  # closed meanwhile
            pass
    return found


def windows(app, role, title, count=1):
    """Waits for `count` top-level windows of the role and title."""
    def enough():
        found = top_levels(app, role, title)
        return found if len(found) >= count else None
    return poll(enough, f"{count} × {title}")


def dialog_closed(app):
    poll(lambda: not top_levels(app, "dialog"), "the dialog's closing")


def main():
    # The program sends only the kinds of event someone listens for: listen
    # from the start for those a screen reader (Orca) listens for.
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:value-changed", "object:selection-changed",
                                           "object:state-changed:focused")
    app = poll(lambda: [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == PROGRAM],
               "the program on the bus")[0]
    frame = windows(app, "frame", PROGRAM)[0]
    add_button = descendants(frame, "push button", "Přidej možnost")[0]
    solve_button = descendants(frame, "push button", "Najdi strategii")[0]

    # The fields say what they take.
    press(add_button)
    dialog = windows(app, "dialog", "Nová možnost")[0]
    fields = descendants(dialog, "text")
    check([f.name for f in fields] == ["Zadejte označení možnosti", "Zadejte kurz možnosti",
                                       "Zadejte pravděpodobnost možnosti"], "the fields named by their labels")
    check("nejméně 1" in fields[1].description and "od 0 do 1" in fields[2].description
          and "tečkou" in fields[1].description, "the number fields describe their format: " + fields[1].description)
    for field, text in zip(fields, ("Domácí", "2.2", "0.5")):
        field.queryEditableText().setTextContents(text)
    press(descendants(dialog, "push button", "OK")[0])
    dialog_closed(app)

    # The parent list: its label through the relation, the chosen name as its
    # name and as the selected item of its list, and Down heard as the new
    # name.
    press(add_button)
    dialog = windows(app, "dialog", "Nová možnost")[0]
    for field, text in zip(descendants(dialog, "text"), ("D2", "4", "0.25")):
        field.queryEditableText().setTextContents(text)
    combo = descendants(dialog, "combo box")[0]
    check(labelled_by(combo) == ["Vyberte otce možnosti: "], f"the parent list labelled by {labelled_by(combo)}")
    check(combo.name == "Lambda", f"the parent list heard as {combo.name!r}")
    check(selected_children(combo) == ["Lambda"], f"selected in the closed list: {selected_children(combo)}")
    xdotool("windowactivate", "--sync", x_window("Nová možnost"))
    # The program sends only the events someone listens for, and learns of a
    # new listener in its own time: once it has announced the focus moving
    # to the list, it sends the rest too.
    check(listen(lambda: xdotool("key", "Tab", "Tab", "Tab"),
                 lambda: ("focus", "combo box", "Lambda") in heard), "the focus on the parent list announced")
    listen(lambda: xdotool("key", "Down"), lambda: combo_names() != [], seconds=10)
    check(combo_names()[-1:] == ["Domácí"], f"Down announces {combo_names()}")
    check(combo.name == "Domácí", f"after Down the parent list is {combo.name!r}")
    check(selected_children(combo) == ["Domácí"], f"after Down selected: {selected_children(combo)}")
    listen(lambda: xdotool("key", "Up"), lambda: combo_names() != [], seconds=10)
    check(combo_names()[-1:] == ["Lambda"], f"Up announces {combo_names()}")
    xdotool("key", "Down")
    # Opened and closed again, and the focus moved on to OK: no item of the
    # list says it has the focus.
    xdotool("key", "F4")
    poll(lambda: "showing" in states(descendants(combo, "list")[0]), "the open list")
    xdotool("key", "Escape", "Tab")
    ok_button = descendants(dialog, "push button", "OK")[0]
    poll(lambda: "focused" in states(ok_button), "the focus on OK")
    focused = [item.name for item in descendants(combo, "list item") if "focused" in states(item)]
    check(focused == [], f"items of the closed list that say they have the focus: {focused}")
    check(combo.name == "Domácí", f"the parent list still {combo.name!r}")
    press(ok_button)
    dialog_closed(app)

    # The tree: "*" opens everything; each item says its level and parent
    # after its name, and a leaf is not expanded.
    tree = descendants(frame, "tree")[0]
    lambda_item = poll(lambda: descendants(tree, name="Lambda"), "Lambda in the tree")[0]
    x, y, _, height = lambda_item.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(x + 20), str(y + height // 2), "click", "1")
    xdotool("key", "asterisk")
    d2 = poll(lambda: descendants(tree, name="D2"), "D2 in the opened tree")[0]
    home = descendants(tree, name="Domácí")[0]
    check(lambda_item.description == "úroveň 1", f"Lambda described as {lambda_item.description!r}")
    check(d2.description == "úroveň 3, pod možností „Domácí“", f"D2 described as {d2.description!r}")
    check("expanded" in states(home) and "expanded" not in states(d2),
          f"expanded: Domácí {'expanded' in states(home)}, the leaf D2 {'expanded' in states(d2)}")

    # The focus moves on to a button: no item keeps it.
    xdotool("key", "Tab")
    poll(lambda: "focused" in states(add_button), "the focus on Přidej možnost")
    focused = [item.name for item in descendants(frame, "table cell") + descendants(app, "list item")
               if "focused" in states(item)]
    check(focused == [], f"items that say they have the focus: {focused}")

    # Two strategy windows, told apart by their descriptions.
    press(solve_button)
    windows(app, "frame", "Log-optimální strategie")
    press(solve_button)  # Qt's press animates the click: one at a time
    strategies = windows(app, "frame", "Log-optimální strategie", 2)
    described = [s.description for s in strategies]
    check(described[0].startswith("Strategie č. 1, sází na ") and described[1].startswith("Strategie č. 2, "),
          f"strategy windows described as {described}")

    # A click in the main window leaves them above it: the window manager
    # keeps them there, as it does a dialog.
    main_window = x_window(PROGRAM)
    strategy_windows = x_windows("Log-optimální strategie")
    # Low in the tree's left half, which no window covers.
    xdotool("mousemove", "--sync", str(x + 20), str(y + 12 * height), "click", "1")
    time.sleep(0.5)
    stacking = subprocess.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=True, capture_output=True,
                              text=True).stdout.split("#", 1)[1]
    bottom_to_top = [int(w.strip(), 16) for w in stacking.split(",")]
    check(all(bottom_to_top.index(int(s)) > bottom_to_top.index(int(main_window)) for s in strategy_windows),
          "after a click in the main window the strategy windows stay above it")

    print(f"{checks - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
