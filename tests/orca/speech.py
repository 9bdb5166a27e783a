# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""Drives the program by the keyboard, as a blind user does, and checks what
Orca said at each step, from the SPEECH OUTPUT lines of its debug log.

    speech.py --log FILE -- PROGRAM            the steps below, checked
    speech.py --log FILE --transcript STEPS -- PROGRAM
                                               what Orca says at each line
                                               of STEPS (keys for xdotool,
                                               or "type TEXT"), unchecked
"""
import argparse
import re
import subprocess
import sys
import time

# The text Orca hands to speech; the voice follows it (Orca 48 puts a space
# before it).
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?: ?\[?\{'.*\}\]?| voice=.*)?$")
CYRILLIC = re.compile('[\u0400-\u04FF]')
WEB = "Swaps the red and blue pairs of the hex text; every conversion keeps the native order."


class Log:
    """Orca's debug log, read on as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []  # everything said, for the check on Russian

    def new(self):
        try:
            with open(self.path, 'rb') as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return []
        data = data[:data.rfind(b'\n') + 1]  # whole lines only
        self.offset += len(data)
        said = [m.group(1) for line in data.decode('utf-8', 'replace').splitlines()
                if (m := SPOKEN.search(line))]
        self.heard += said
        return said

    def until(self, expected, quiet=0.5, limit=60.0):
        """What is said until every expected utterance has been, in order,
        and then nothing more for `quiet` seconds (so a word said twice is
        caught), or until `limit`."""
        said, start, last = [], time.monotonic(), time.monotonic()
        while time.monotonic() - start < limit:
            new = self.new()
            if new:
                said += new
                last = time.monotonic()
            elif in_order(expected, said) and time.monotonic() - last > quiet:
                break
            elif not (said or expected) and time.monotonic() - start > 2.0:
                break  # nothing to wait for
            time.sleep(0.05)
        return said


def in_order(expected, said):
    it = iter(said)
    return all(any(e == s for s in it) for e in expected)


def press(keys):
    """Types TEXT, or presses each key and lets it go at once, 150 ms
    between keys. Orca 43 takes a key's release, when it comes, as the
    moment to look for the active window: one that comes while Orca is
    still working through a dialog's closing finds the main window active
    already, and its activation is then not spoken. Let go at once, both
    reach the program together, and it hands both to Orca before it acts
    on the press, whatever the machine's load."""
    if keys.startswith('type '):
        subprocess.run(['xdotool', 'type', '--delay', '150', keys[5:]], check=True)
        return
    args = []
    for key in keys.split():
        args += (['sleep', '0.15'] if args else []) + ['key', '--delay', '0', key]
    subprocess.run(['xdotool', *args], check=True)


# What a blind user must hear is one table, the steps below; where Orca's
# versions word the same thing differently, a step names it by its kind,
# and WORDING has each version's words for that kind: the words of the
# newest version at or below the running Orca's. Every word is checked on
# every version.
WORDING = {
    43: {
        'frame': ["{name} frame."],
        'back to frame': ["{name} frame."],
        'button': ["{name} push button."],
        'spin button': ["{name} {value} spin button."],
        'slider': ["{name} slider {value}."],
        'list': ["{name}.", "List with {items} items."],
        'result': ["{text}."],
        'title': ["{name}."],
    },
    # Orca 48: a button is a "button", a spin button's value comes after
    # its role, a slider's value is told as a percentage too, a list's
    # name and size are one utterance, the program's results, the frame and
    # a dialog's title are spoken without a full stop, and the frame the
    # focus comes back to by its name alone.
    48: {
        'frame': ["{name} frame"],
        'back to frame': ["{name}"],
        'button': ["{name} button."],
        'spin button': ["{name} spin button {value}."],
        'slider': ["{name} slider {value} {percent} percent."],
        'list': ["{name} List with {items} items"],
        'result': ["{text}"],
        'title': ["{name}"],
    },
}


def orca_version():
    from orca import orca_platform
    return int(orca_platform.version.split('.')[0])


class Say:
    """Something heard that Orca's versions word differently: its kind and
    what fills the wording."""

    def __init__(self, kind, **parts):
        self.kind, self.parts = kind, parts

    def words(self, version):
        known = [v for v in WORDING if v <= version]
        if not known:
            sys.exit(f"no wording for Orca {version}: the oldest known is {min(WORDING)}")
        return [w.format(**self.parts) for w in WORDING[max(known)][self.kind]]


def frame(name):
    return Say('frame', name=name)


def back_to(name):
    return Say('back to frame', name=name)


def button(name):
    return Say('button', name=name)


def spin(name, value):
    return Say('spin button', name=name, value=value)


def slider(name, value, percent):
    return Say('slider', name=name, value=value, percent=percent)


def listed(name, items):
    return Say('list', name=name, items=items)


def result(text):
    return Say('result', text=text)


def title(name):
    return Say('title', name=name)


def worded(expected, version):
    """The utterances of a step, in the running Orca's words."""
    said = []
    for e in expected:
        said += e.words(version) if isinstance(e, Say) else [e]
    return said


# The steps: keys, then what Orca must say (in this order; other words may
# come between; after a single key, nothing twice). The keys run from the window as it opens, its
# focus on "Hex to swatch".
TAB_WALK = [
    ("Tab", ["Hex text."]),
    ("Tab", ["Red text.", "First of the three RGB fields."]),
    ("Tab", ["Green text.", "Second of the three RGB fields."]),
    ("Tab", ["Blue text.", "Third of the three RGB fields."]),
    ("Tab", [button("Hex to RGB")]),
    ("Tab", [button("RGB to hex")]),
    ("Tab", [button("Hex to integer")]),
    ("Tab", ["Integer text."]),
    ("Tab", [button("Integer to hex")]),
    ("Tab", [button("Swatch to hex")]),
    ("Tab", [button("Rotate pairs right")]),
    ("Tab", [button("Rotate pairs left")]),
    ("Tab", [button("Swap red and blue"), WEB]),
    ("Tab", [button("Hex to swatch")]),
]
COMMANDS = [
    ("Tab", ["Hex text."]),
    ("ctrl+a", []),
    ("type 123456", []),
    ("Tab Tab Tab Tab Tab Tab", [button("Hex to integer")]),
    ("space", [result("Integer 1193046")]),
    ("shift+Tab shift+Tab", [button("Hex to RGB")]),
    ("space", [result("Red 86, green 52, blue 18")]),
    ("Tab Tab Tab", ["Integer text."]),
    ("ctrl+a", []),
    ("type 12x", []),
    ("Tab", [button("Integer to hex")]),
    ("space", [result("No change")]),
    ("Tab Tab Tab Tab Tab", [button("Hex to swatch")]),
    ("space", [result("Swatch 123456")]),
]
# Flat review to the swatch (it takes no focus), Orca's left click on it.
TO_SWATCH = ("KP_Page_Up", "Colour swatch")
OPEN = [
    ("KP_Right", ["Colour "]),
    ("KP_Divide", ["Colour dialog", slider("Hue and saturation", 30, percent=8), "30 and 202."]),
]
DIALOG_TAB_WALK = [
    ("Tab", [slider("Value strip", 86, percent=33)]),
    ("Tab", [spin("Hue:", 30)]),
    ("Tab", [spin("Saturation:", 202)]),
    ("Tab", [spin("Value:", 86)]),
    ("Tab", [spin("Red:", 86)]),
    ("Tab", [spin("Green:", 52)]),
    ("Tab", [spin("Blue:", 18)]),
    ("Tab", ["HTML: text."]),
    ("Tab", [button("OK")]),
    ("Tab", [button("Cancel")]),
    ("Tab", [listed("Basic colours", 48), "#FF8080."]),
    ("Tab", [listed("Custom colours", 16), "Empty."]),
    ("Tab", [button("Add to Custom Colours")]),
    ("Tab", [button("Pick Screen Colour")]),
    ("Tab", [slider("Hue and saturation", 30, percent=8), "30 and 202."]),
]
DIALOG = [
    # The field: Right and Left move the hue, Up and Down the saturation,
    # and the value spoken is the one that moved; the colour once settled.
    ("Right", ["31", result("#563512")]),
    ("Up", ["203"]),
    ("Up", ["204", result("#563511")]),
    ("Down Down Down", ["201", result("#563512")]),
    # The basic colours speak their cells.
    ("shift+Tab shift+Tab shift+Tab shift+Tab", [listed("Basic colours", 48), "#FF8080."]),
    ("Right", ["#FFFF80."]),
    ("Right", ["#80FF80."]),
    ("Down", ["#80FF00."]),
    # OK: focus goes back where it was, and the new swatch is told.
    ("Return", [back_to("Huevane"), button("Hex to swatch"), result("Swatch 00FF80")]),
]
# Opened again, the dialog says its title every time; Escape changes nothing.
REOPEN = [
    ("KP_Right", ["Colour "]),
    ("KP_Divide", ["Colour dialog", slider("Hue and saturation", 89, percent=24)]),
    ("Escape", [back_to("Huevane"), button("Hex to swatch")]),
]
# The window's key opens it from a field too, and the focus comes back there.
KEY_OPEN = [
    ("shift+Tab", [button("Swap red and blue")]),
    ("Tab Tab", ["Hex text."]),
    ("F4", [title("Colour dialog"), slider("Hue and saturation", 89, percent=24), "89 and 255."]),
    ("Escape", [back_to("Huevane"), "Hex text."]),
]


class Run:
    def __init__(self, log, version):
        self.log = log
        self.version = version
        self.failures = []

    def step(self, keys, expected):
        expected = worded(expected, self.version)
        press(keys)
        said = self.log.until(expected)
        print(f"{keys:24} {said}", flush=True)
        if not in_order(expected, said):
            self.failures.append(f"{keys}: wanted {expected}, heard {said}")
        doubled = sorted({s for s in said if s and said.count(s) > 1})
        if doubled and ' ' not in keys:
            self.failures.append(f"{keys}: said twice: {doubled}")
        return said

    def steps(self, table):
        for keys, expected in table:
            self.step(keys, expected)

    def review_to(self, keys, word, tries=12):
        for _ in range(tries):
            if any(word in s for s in self.step(keys, [])):
                return
        self.failures.append(f"flat review never reached {word!r}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--log', required=True)
    ap.add_argument('--transcript', metavar='STEPS')
    ap.add_argument('program', nargs='+')
    args = ap.parse_args()
    log = Log(args.log)
    started = log.until(["Screen reader on."], limit=60)
    if "Screen reader on." not in started:
        sys.exit(f"Orca did not start: {started}")
    app = subprocess.Popen(args.program)
    run = Run(log, orca_version())
    try:
        opening = worded([frame("Huevane"), button("Hex to swatch")], run.version)
        opened = log.until(opening, limit=30)
        print(f"{'(start)':24} {opened}", flush=True)
        if not in_order(opening, opened):
            run.failures.append(f"the window opened saying {opened}")
        if args.transcript:
            for line in open(args.transcript):
                if line.strip():
                    press(line.strip())
                    said = log.until([], quiet=1.0)
                    print(f"{line.strip():24} {said}", flush=True)
            return 0
        run.steps(TAB_WALK)
        run.steps(COMMANDS)
        run.review_to(*TO_SWATCH)
        run.steps(OPEN)
        run.steps(DIALOG_TAB_WALK)
        run.steps(DIALOG)
        run.review_to(*TO_SWATCH)
        run.steps(REOPEN)
        run.steps(KEY_OPEN)
    finally:
        app.terminate()
        app.wait()
    russian = [s for s in log.heard if CYRILLIC.search(s)]
    if russian:
        run.failures.append(f"Russian in the English session: {russian}")
    for f in run.failures:
        print("FAIL", f)
    print(f"{len(run.failures)} failures" if run.failures else "Orca said what it should at every step")
    return 1 if run.failures else 0


if __name__ == '__main__':
    sys.exit(main())
