#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Huevane developers
# SPDX-License-Identifier: MIT
"""What a screen reader is handed to speak, as it comes over the AT-SPI bus:
each command's result in turn (a screen reader that keeps an object's name
would say the first one again and again), the colour dialog's captions
without their mnemonic marks, and each new colour of the dialog in turn. Both depend on what Qt's bridge sends with its
events, which differs between Qt releases. Run by x11_run.sh --atspi:
    atspi_spoken.py PROGRAM"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

RUSSIAN = os.environ.get("LANG", "").startswith("ru")
failures = []


def check(what, got, want):
    if got != want:
        failures.append(f"{what}: got {got!r}, want {want!r}")


def drain():
    while GLib.MainContext.default().iteration(False):
        pass


def wait_for(what, probe, timeout=60.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        drain()
        found = probe()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"timed out waiting for {what}; failures so far: {failures}")


def find(parent, name, role):
    """By name and role; roles by their number, which every release keeps."""
    found = pyatspi.findDescendant(parent, lambda o: o.name == name and o.getRole() == role)
    if found is None:
        sys.exit(f"no {pyatspi.Atspi.Role(role).value_nick} named {name!r}")
    return found


def set_text(field, text):
    field.queryEditableText().setTextContents(text)
    wait_for(f"{field.name} to read {text!r}", lambda: field.queryText().getText(0, -1) == text)


def press(obj):
    a = obj.queryAction()
    a.doAction([a.getName(i) for i in range(a.nActions)].index("Press"))


# Each step: the field to write (or None), its text, the button pressed,
# and what must be said then, in English and in Russian.
STEPS = [
    ("Hex", "Шестнадцатеричное", "123456", "Hex to integer", "Из шестнадцатеричного в целое",
     "Integer 1193046", "Целое 1193046"),
    (None, None, None, "Hex to RGB", "Из шестнадцатеричного в RGB",
     "Red 86, green 52, blue 18", "Красный 86, зелёный 52, синий 18"),
    ("Integer", "Целое", "12x", "Integer to hex", "Из целого в шестнадцатеричное",
     "No change", "Без изменений"),
    (None, None, None, "Hex to swatch", "Из шестнадцатеричного в образец",
     "Swatch 123456", "Образец 123456"),
]


class Reader:
    """A screen reader's view: an object's name as it was first read, then as
    each name change told it (a change that carries no name has it read
    again), and what it is given to say after each command: the text of an
    announcement, or the name of a notification as it is shown."""

    def __init__(self):
        self.names = {}
        self.said = []
        self.listeners = {"object:property-change:accessible-name": self.renamed,
                          "object:announcement": self.announced,
                          "object:state-changed:showing": self.shown}
        for kind, listener in self.listeners.items():
            pyatspi.Registry.registerEventListener(listener, kind)

    def close(self):
        for kind, listener in self.listeners.items():
            pyatspi.Registry.deregisterEventListener(listener, kind)

    def name(self, obj):
        if obj not in self.names:
            self.names[obj] = obj.name
        return self.names[obj]

    def renamed(self, event):
        try:
            told = event.any_data if isinstance(event.any_data, str) else ""
            self.names[event.source] = told or event.source.name
        except GLib.GError:
            pass  # gone already

    def announced(self, event):
        self.said.append(str(event.any_data))

    def shown(self, event):
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.said.append(self.name(event.source))
        except GLib.GError:
            pass


def heard_results(reader, window):
    want = []
    for field, field_ru, text, button, button_ru, said, said_ru in STEPS:
        if field:
            set_text(find(window, field_ru if RUSSIAN else field, pyatspi.ROLE_TEXT), text)
        press(find(window, button_ru if RUSSIAN else button, pyatspi.ROLE_PUSH_BUTTON))
        want.append(said_ru if RUSSIAN else said)
        wait_for(f"{want[-1]!r} to be said", lambda: len(reader.said) >= len(want))
    check("the results heard in turn", reader.said, want)


def dialogs(app):
    """The dialogs showing; one that goes away while it is asked about is gone."""
    shown = []
    for w in app:
        try:
            if w and w.getRole() == pyatspi.ROLE_DIALOG and w.getState().contains(pyatspi.STATE_SHOWING):
                shown.append(w)
        except GLib.GError:
            pass
    return shown


def captions_without_marks(reader, dialog):
    """Every caption of the colour dialog and the control it labels, by the
    names a screen reader holds: no & of the Alt key letters."""
    captions = 0
    for child in dialog:
        if child.getRole() != pyatspi.ROLE_LABEL:
            continue
        check(f"caption {child.name!r} as held", reader.name(child), child.name.replace("&", ""))
        for r in child.getRelationSet():
            if r.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                captions += 1
                for i in range(r.getNTargets()):
                    control = r.getTarget(i)
                    check(f"control labelled {child.name!r} as held", reader.name(control),
                          control.name.replace("&", ""))
    # the basic and custom colours, hue, saturation, value, red, green, blue, HTML
    check("captions with a control", captions, 9)


# The dialog opened on 123456 (#563412): a box set, the colour it gives.
COLOURS = [("Red", "Красный", 255, "#FF3412"), ("Green", "Зелёный", 255, "#FFFF12")]


def colours_heard(reader, dialog):
    """The dialog tells each new colour once it has settled."""
    del reader.said[:]
    want = []
    for name, name_ru, value, colour in COLOURS:
        find(dialog, name_ru if RUSSIAN else name, pyatspi.ROLE_SPIN_BUTTON).queryValue().currentValue = value
        want.append(colour)
        wait_for(f"{colour} to be said", lambda: len(reader.said) >= len(want))
    check("the dialog's colours heard in turn", reader.said, want)


def main():
    program = subprocess.Popen(sys.argv[1:])
    try:
        def probe():
            return next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "huevane"), None)
        app = wait_for("the program on the accessibility bus", probe)
        window = wait_for("the window", lambda: app.getChildCount() > 0 and app[0])
        wait_for("the window to be active", lambda: window.getState().contains(pyatspi.STATE_ACTIVE))
        reader = Reader()
        heard_results(reader, window)
        press(find(window, "Образец цвета" if RUSSIAN else "Colour swatch", pyatspi.ROLE_PUSH_BUTTON))
        dialog = wait_for("the colour dialog", lambda: next(iter(dialogs(app)), None))
        drain()  # what its making told
        captions_without_marks(reader, dialog)
        colours_heard(reader, dialog)
        press(find(dialog, "Отмена" if RUSSIAN else "Cancel", pyatspi.ROLE_PUSH_BUTTON))
        wait_for("the dialog to close", lambda: not dialogs(app))
        reader.close()
    finally:
        program.terminate()
        program.wait()
    for f in failures:
        print("FAIL", f)
    print(f"{len(failures)} failures" if failures else "each result heard in turn, captions without marks")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
