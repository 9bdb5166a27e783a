#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""Reads the running program the way a screen reader does, over the AT-SPI
bus, and drives it through nothing else: it finds controls by their
accessible names, types through the editable-text interface and presses
through the action interface. Started by atspi_window.sh, which gives it a
session, a display and the program."""

import difflib
import os
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def drain():
    """Hands every event received so far to its listener."""
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, probe, timeout=60.0):
    """Drains the bus until probe() gives something, which it returns; the
    clock only bounds the wait, at a minute, as a loaded machine needs."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        drain()
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"timed out waiting for {what}")


def application():
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "huevane":
                return app
        return None
    return wait_for("the program on the accessibility bus", probe)


def relations(obj):
    found = {}
    for r in obj.getRelationSet():
        targets = [r.getTarget(i).name for i in range(r.getNTargets())]
        found[pyatspi.relationToString(r.getRelationType()).lower().replace("_", " ")] = targets
    return found


def actions(obj):
    try:
        a = obj.queryAction()
    except NotImplementedError:
        return []
    return [a.getName(i) for i in range(a.nActions)]


def value(obj):
    try:
        return round(obj.queryValue().currentValue)
    except NotImplementedError:
        return None


# The roles the tables name, by their enum: the names the bus gives them
# change between releases (at-spi2-core 2.56 calls a push button "button").
ROLES = {
    pyatspi.ROLE_FRAME: "frame", pyatspi.ROLE_DIALOG: "dialog", pyatspi.ROLE_LABEL: "label",
    pyatspi.ROLE_PUSH_BUTTON: "push button", pyatspi.ROLE_TEXT: "text", pyatspi.ROLE_STATUS_BAR: "status bar",
    pyatspi.ROLE_NOTIFICATION: "notification", pyatspi.ROLE_LIST: "list", pyatspi.ROLE_LIST_ITEM: "list item",
    pyatspi.ROLE_SLIDER: "slider", pyatspi.ROLE_SPIN_BUTTON: "spin button", pyatspi.ROLE_IMAGE: "image",
    pyatspi.ROLE_PANEL: "panel",
}


def role(obj):
    """The table's name for the object's role; another role by the bus's name."""
    return ROLES.get(obj.getRole(), obj.getRoleName())


def row(obj):
    return (obj.name, role(obj), obj.description, relations(obj), actions(obj),
            obj.getState().contains(pyatspi.STATE_FOCUSABLE))


def show(obj, depth=0):
    name, kind, description, rels, acts, focusable = row(obj)
    line = f"{'  ' * depth}{kind} {name!r}"
    if value(obj) is not None:
        line += f" value={value(obj)}"
    if description:
        line += f" description={description!r}"
    for kind, targets in sorted(rels.items()):
        line += f" {kind.replace(' ', '-')}={','.join(targets)}"
    if acts:
        line += f" actions={','.join(acts)}"
    if focusable:
        line += " focusable"
    if not obj.getState().contains(pyatspi.STATE_SHOWING):
        line += " hidden"
    print(line)
    for child in obj:
        show(child, depth + 1)


def by_name(parent, name, kind):
    found = pyatspi.findDescendant(parent, lambda o: o.name == name and role(o) == kind)
    if found is None:
        sys.exit(f"no {kind} named {name!r}")
    return found


def dialogs(app):
    shown = []
    for window in app:
        try:
            if window and role(window) == "dialog" and window.getState().contains(pyatspi.STATE_SHOWING):
                shown.append(window)
        except GLib.GError:
            pass  # a window that went away while we asked
    return shown


def text(obj):
    return obj.queryText().getText(0, -1)


def type_into(field, typed):
    field.queryEditableText().setTextContents(typed)
    wait_for(f"{field.name} to read {typed!r}", lambda: text(field) == typed)


def press(obj):
    a = obj.queryAction()
    names = [a.getName(i) for i in range(a.nActions)]
    a.doAction(names.index("Press"))


def press_button(button):
    # A push button's press is an animated click: down now, clicked a moment
    # later. Once it is up again its command has run, whatever it wrote.
    press(button)
    wait_for(f"{button.name} to come up", lambda: not button.getState().contains(pyatspi.STATE_PRESSED))


# What the program says in a Russian session (LANG ru_*); the stored texts
# (the window's caption, its labels, the hint) are the same in every
# language, the colour values too.
RUSSIAN = os.environ.get("LANG", "").startswith("ru")
# The swatch takes no focus: its description ends with the key that opens
# the dialog from anywhere in the window.
KEY = "; F4 opens the colour dialog"
KEY_RU = "; F4 открывает диалог выбора цвета"
RU = {
    "Colour swatch": "Образец цвета",
    "Hex to swatch": "Из шестнадцатеричного в образец",
    "Hex": "Шестнадцатеричное",
    "Red": "Красный",
    "Green": "Зелёный",
    "Blue": "Синий",
    "Hex to RGB": "Из шестнадцатеричного в RGB",
    "RGB to hex": "Из RGB в шестнадцатеричное",
    "Hex to integer": "Из шестнадцатеричного в целое",
    "Integer": "Целое",
    "Integer to hex": "Из целого в шестнадцатеричное",
    "Swatch to hex": "Из образца в шестнадцатеричное",
    "Rotate pairs right": "Сдвинуть пары вправо",
    "Rotate pairs left": "Сдвинуть пары влево",
    "Swap red and blue": "Поменять красный и синий местами",
    "Swaps the red and blue pairs of the hex text; every conversion keeps the native order.":
        "Меняет красный и синий местами в хексе (Все конвертации по прежнему в обычном формате)",
    "system colour 15": "системный цвет 15",
    "000000, red 0, green 0, blue 0" + KEY: "000000, красный 0, зелёный 0, синий 0" + KEY_RU,
    "123456, red 86, green 52, blue 18" + KEY: "123456, красный 86, зелёный 52, синий 18" + KEY_RU,
    "FF0000, red 0, green 0, blue 255" + KEY: "FF0000, красный 0, зелёный 0, синий 255" + KEY_RU,
    "First of the three RGB fields": "Первое из трёх полей RGB",
    "Second of the three RGB fields": "Второе из трёх полей RGB",
    "Third of the three RGB fields": "Третье из трёх полей RGB",
    "Result": "Результат",
    "Colour": "Цвет",
    "Basic colours": "Основные цвета",
    "Custom colours": "Пользовательские цвета",
    "Add to Custom Colours": "Добавить к пользовательским цветам",
    "Hue and saturation": "Тон и насыщенность",
    "Value strip": "Шкала яркости",
    "New colour": "Новый цвет",
    "Hue": "Тон",
    "Saturation": "Насыщенность",
    "Value": "Яркость",
    "Hue:": "Тон:",
    "Saturation:": "Насыщенность:",
    "Value:": "Яркость:",
    "Red:": "Красный:",
    "Green:": "Зелёный:",
    "Blue:": "Синий:",
    "Pick Screen Colour": "Выбрать цвет с экрана",
    "Click anywhere on the screen to take its colour; Escape to abort":
        "Щёлкните в любом месте экрана, чтобы взять его цвет; Esc — отмена",
    "OK": "ОК",
    "Cancel": "Отмена",
    "Empty": "Пусто",
}


def t(english):
    return RU.get(english, english) if RUSSIAN else english


def localised(texts):
    """The table with every text as the session's language has it."""
    if isinstance(texts, str):
        return t(texts)
    if isinstance(texts, dict):
        return {k: localised(v) for k, v in texts.items()}
    if isinstance(texts, (list, tuple)):
        return type(texts)(localised(v) for v in texts)
    return texts


def hue_saturation(h, s):
    return f"{h} и {s}" if RUSSIAN else f"{h} and {s}"


def told_apart(what, control):
    """Orca 48 keeps quiet a description this much like the name, by its own
    measure (generator.py, _strings_are_redundant)."""
    likeness = round(difflib.SequenceMatcher(None, control.name.lower(), control.description.lower()).ratio(), 2)
    check(f"{control.name} {what}: its description {control.description!r} told apart from its name",
          likeness < 0.7, True)


def was(new, old):
    return f"{new}, был {old}" if RUSSIAN else f"{new}, was {old}"


# The window's children in the order the layout creates them:
# name, role, description, relations, actions, focusable.
WEB = "Swaps the red and blue pairs of the hex text; every conversion keeps the native order."
CONTROLS = {"controller for": ["Huevane"]}
WINDOW = localised([
    ("Hex:", "label", "", {}, [], False),
    ("RGB:", "label", "", {}, [], False),
    ("Int:", "label", "", {}, [], False),
    ("Colour swatch", "push button", "000000, red 0, green 0, blue 0" + KEY, CONTROLS, ["Press"], False),
    ("Hex to swatch", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Hex", "text", "", {}, ["SetFocus"], True),
    ("Red", "text", "First of the three RGB fields", {}, ["SetFocus"], True),
    ("Green", "text", "Second of the three RGB fields", {}, ["SetFocus"], True),
    ("Blue", "text", "Third of the three RGB fields", {}, ["SetFocus"], True),
    ("Hex to RGB", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("RGB to hex", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Hex to integer", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Integer", "text", "", {}, ["SetFocus"], True),
    ("Integer to hex", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Swatch to hex", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Rotate pairs right", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Rotate pairs left", "push button", "", CONTROLS, ["Press", "SetFocus"], True),
    ("Swap red and blue", "push button", WEB, CONTROLS, ["Press", "SetFocus"], True),
    # where the results of the commands are told
    ("Result", "status bar", "", {}, [], False),
])

# Integer to hex: integer text, then the hex text after the press (None:
# unchanged, the previous row's result stays).
INTEGER_TO_HEX = [
    ("255", "0000FF"),
    ("-1", "FFFFFFFF"),
    ("0x", None),
    ("-255", "FFFFFF01"),
    ("16777216", "1000000"),
    ("255 ", None),
    ("+0x1f", "00001F"),
    ("-241", "FFFFFF0F"),
]


# The colour dialog's children, opened on the swatch 123456 (red 86, green
# 52, blue 18): name, role, description, relations, actions, focusable, value.
# The cells of the two lists are checked by what they do.
SPIN = ["SetFocus", "Increase", "Decrease"]
BY_DIALOG = {"controller for": ["Colour"]}
DIALOG = localised([
    ("Basic colours", "list", "", {"labelled by": ["Basic colours"]}, ["SetFocus"], True, None),
    ("Custom colours", "list", "", {"labelled by": ["Custom colours"]}, ["SetFocus"], True, None),
    ("Basic colours", "label", "", {"label for": ["Basic colours"]}, [], False, None),
    ("Custom colours", "label", "", {"label for": ["Custom colours"]}, [], False, None),
    ("Add to Custom Colours", "push button", "", BY_DIALOG, ["Press", "SetFocus"], True, None),
    ("Hue and saturation", "slider", hue_saturation(30, 202), {}, SPIN, True, 30),
    ("Value strip", "slider", "", {}, SPIN, True, 86),
    ("New colour", "image", was("#563412", "#563412"), {}, [], False, None),
    ("Hue", "spin button", "", {**BY_DIALOG, "labelled by": ["Hue:"]}, SPIN, True, 30),
    ("Saturation", "spin button", "", {**BY_DIALOG, "labelled by": ["Saturation:"]}, SPIN, True, 202),
    ("Value", "spin button", "", {**BY_DIALOG, "labelled by": ["Value:"]}, SPIN, True, 86),
    ("Red", "spin button", "", {**BY_DIALOG, "labelled by": ["Red:"]}, SPIN, True, 86),
    ("Green", "spin button", "", {**BY_DIALOG, "labelled by": ["Green:"]}, SPIN, True, 52),
    ("Blue", "spin button", "", {**BY_DIALOG, "labelled by": ["Blue:"]}, SPIN, True, 18),
    ("HTML", "text", "", {"labelled by": ["HTML:"]}, ["SetFocus"], True, None),
    ("Pick Screen Colour", "push button", "Click anywhere on the screen to take its colour; Escape to abort",
     BY_DIALOG, ["Press", "SetFocus"], True, None),
    ("", "label", "", {}, [], False, None),
    ("", "panel", "", {}, [], False, None),
    ("Hue:", "label", "", {"label for": ["Hue"]}, [], False, None),
    # the short captions speak as the words they stand for
    ("Saturation:", "label", "", {"label for": ["Saturation"]}, [], False, None),
    ("Value:", "label", "", {"label for": ["Value"]}, [], False, None),
    ("Red:", "label", "", {"label for": ["Red"]}, [], False, None),
    ("Green:", "label", "", {"label for": ["Green"]}, [], False, None),
    ("Blue:", "label", "", {"label for": ["Blue"]}, [], False, None),
    ("HTML:", "label", "", {"label for": ["HTML"]}, [], False, None),
])

# After a press on the basic cell #FF0000: control, value.
AFTER_RED = localised([("Hue and saturation", 0), ("Value strip", 255), ("Hue", 0), ("Saturation", 255),
                       ("Value", 255), ("Red", 255), ("Green", 0), ("Blue", 0)])


def check_dialog(dialog, events):
    got = [row(child) + (value(child),) for child in dialog]
    for i in range(max(len(got), len(DIALOG))):
        check(f"dialog child {i}", got[i] if i < len(got) else None, DIALOG[i] if i < len(DIALOG) else None)
    showing = [(r[0], r[1]) for child, r in zip(dialog, got) if child.getState().contains(pyatspi.STATE_SHOWING)]
    check("showing without a name", [kind for name, kind in showing if not name and kind != "panel"], [])
    # A label may share its control's name; controls never share one.
    names = [r[0] for r in got if r[0] and r[1] != "label"]
    check("dialog names used twice", sorted({n for n in names if names.count(n) > 1}), [])
    for button in (t("OK"), t("Cancel")):
        check(f"{button} can be pressed", actions(by_name(dialog, button, "push button")), ["Press", "SetFocus"])

    # Every cell is named by the colour a press on it gives, and the preview
    # tells the new colour each time.
    html = by_name(dialog, t("HTML"), "text")
    preview = by_name(dialog, t("New colour"), "image")
    basic = by_name(dialog, t("Basic colours"), "list")
    check("basic cells", basic.getChildCount(), 48)
    for cell in basic:
        check(f"basic cell {cell.name}", (role(cell), actions(cell)), ("list item", ["Press"]))
        announced = events.count(("object:property-change:accessible-description", t("New colour")))
        press(cell)
        check(f"basic cell {cell.name} gives", text(html), cell.name)
        check(f"preview after {cell.name}", preview.description, was(cell.name, "#563412"))
        if cell.name != "#563412":
            wait_for(f"the preview to announce {cell.name}", lambda: events.count(
                ("object:property-change:accessible-description", t("New colour"))) > announced)
    custom = by_name(dialog, t("Custom colours"), "list")
    check("custom cells", [(c.name, role(c)) for c in custom], [(t("Empty"), "list item")] * 16)

    # The field and the strip tell their new values (a spin box tells its
    # new text, as a field does): navy to red changes hue and value.
    press(by_name(basic, "#000080", "list item"))
    drain()  # what the press sent came before its answer
    mark = len(events)
    press(by_name(basic, "#FF0000", "list item"))
    for name, want in AFTER_RED:
        control = next(c for c in dialog if c.name == name and role(c) != "label")
        check(f"{name} after #FF0000", value(control), want)
    field = by_name(dialog, t("Hue and saturation"), "slider")
    check("hue and saturation after #FF0000", field.description, hue_saturation(0, 255))
    told_apart("after #FF0000", field)
    for name in (t("Hue and saturation"), t("Value strip")):
        wait_for(f"{name} to announce its value",
                 lambda: ("object:property-change:accessible-value", name) in events[mark:])

    # Red to pink changes the saturation alone: the field's value (its hue)
    # stays, so its description has to tell.
    drain()
    mark = len(events)
    press(by_name(basic, "#FF8080", "list item"))
    field = by_name(dialog, t("Hue and saturation"), "slider")
    check("hue and saturation after #FF8080", (value(field), field.description), (0, hue_saturation(0, 127)))
    told_apart("after #FF8080", field)
    wait_for("the field to announce its saturation", lambda: (
        "object:property-change:accessible-description", t("Hue and saturation")) in events[mark:])

    # A custom colour added is named by its colour at once.
    press_button(by_name(dialog, t("Add to Custom Colours"), "push button"))
    check("first custom cell after adding", custom[0].name, "#FF8080")

    # Focus on a list lands on its marked cell, so that is what is spoken.
    mark = len(events)
    basic.queryAction().doAction(actions(basic).index("SetFocus"))
    wait_for("the focus to land on the marked cell #FF8080",
             lambda: [who for kind, who in events[mark:] if kind == "focus:"][-1:] == ["#FF8080"])


def running():
    return [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]


def main():
    if sys.argv[1:] == ["--not-yet"]:
        # Before any tool asked for it, the program stays off the bus.
        if "huevane" in running():
            sys.exit("the program joined the accessibility bus before any tool asked")
        return 0

    app = application()
    window = wait_for("the window", lambda: app.getChildCount() > 0 and app[0])
    print("The window as the accessibility bus shows it:")
    show(window)

    check("window", (window.name, role(window)), ("Huevane", "frame"))
    got = [row(child) for child in window]
    for i in range(max(len(got), len(WINDOW))):
        check(f"child {i}", got[i] if i < len(got) else None, WINDOW[i] if i < len(WINDOW) else None)
    names = [r[0] for r in got]
    check("names used twice", sorted({n for n in names if names.count(n) > 1}), [])

    # Events reach a client only once the program knows it listens: the
    # first text change heard proves that.
    events = []
    def heard(event):
        try:
            events.append((event.type, event.source.name))
        except GLib.GError:
            pass  # from an object already gone
    for kind in ("object:text-changed", "object:property-change:accessible-description",
                 "object:property-change:accessible-value", "focus:"):
        pyatspi.Registry.registerEventListener(heard, kind)
    def described():
        return events.count(("object:property-change:accessible-description", t("Colour swatch")))

    hex_field = by_name(window, t("Hex"), "text")
    integer = by_name(window, t("Integer"), "text")
    swatch = by_name(window, t("Colour swatch"), "push button")
    # a screen reader's "where am I" tells the key bound to the press
    check("swatch's key", swatch.queryAction().getKeyBinding(actions(swatch).index("Press")), "F4")
    to_hex = by_name(window, t("Integer to hex"), "push button")
    to_swatch = by_name(window, t("Hex to swatch"), "push button")

    hex_text = text(hex_field)
    for typed, want in INTEGER_TO_HEX:
        type_into(integer, typed)
        wait_for("the program to send events", lambda: ("object:text-changed:insert", t("Integer")) in events)
        press_button(to_hex)
        hex_text = want or hex_text
        check(f"Integer to hex on {typed!r}", text(hex_field), hex_text)

    # The swatch's description follows its colour, system colours included,
    # and a screen reader hears of each change.
    press_button(to_swatch)
    check("swatch after Hex to swatch on FFFFFF0F", swatch.description.split(",")[0], t("system colour 15"))
    wait_for("the swatch to announce its new colour", lambda: described() == 1)
    type_into(hex_field, "123456")
    press_button(to_swatch)
    check("swatch after Hex to swatch on 123456", swatch.description, t("123456, red 86, green 52, blue 18" + KEY))
    wait_for("the swatch to announce its new colour", lambda: described() == 2)

    # Pressing the swatch opens the colour dialog; its Cancel changes nothing.
    press(swatch)
    dialog = wait_for("the colour dialog", lambda: next(iter(dialogs(app)), None))
    print("The colour dialog as the accessibility bus shows it:")
    show(dialog)
    check_dialog(dialog, events)
    press(by_name(dialog, t("Cancel"), "push button"))
    wait_for("the dialog to close", lambda: not dialogs(app))
    check("swatch after a cancelled dialog", swatch.description, t("123456, red 86, green 52, blue 18" + KEY))
    check("hex field after a cancelled dialog", text(hex_field), "123456")

    # And confirmed: blue, FF0000 in native order, only in the swatch.
    press(swatch)
    dialog = wait_for("the colour dialog again", lambda: next(iter(dialogs(app)), None))
    press(by_name(by_name(dialog, t("Basic colours"), "list"), "#0000FF", "list item"))
    press(by_name(dialog, t("OK"), "push button"))
    wait_for("the dialog to close", lambda: not dialogs(app))
    check("swatch after blue was confirmed", swatch.description, t("FF0000, red 0, green 0, blue 255" + KEY))
    check("hex field after a confirmed dialog", text(hex_field), "123456")

    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failures" if failures else "window and dialog trees, conversions and swatch as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
