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

# The text Orca hands to speech; the voice follows it.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\[?\{'.*\}\]?| voice=.*)?$")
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

    def until(self, expected, quiet=0.5, limit=8.0):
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
    if keys.startswith('type '):
        subprocess.run(['xdotool', 'type', '--delay', '150', keys[5:]], check=True)
    else:
        subprocess.run(['xdotool', 'key', '--delay', '150', *keys.split()], check=True)


# The steps: keys, then what Orca must say (in this order; other words may
# come between; after a single key, nothing twice). The keys run from the window as it opens, its
# focus on "Hex to swatch".
TAB_WALK = [
    ("Tab", ["Hex text."]),
    ("Tab", ["Red text.", "First of the three RGB fields."]),
    ("Tab", ["Green text.", "Second of the three RGB fields."]),
    ("Tab", ["Blue text.", "Third of the three RGB fields."]),
    ("Tab", ["Hex to RGB push button."]),
    ("Tab", ["RGB to hex push button."]),
    ("Tab", ["Hex to integer push button."]),
    ("Tab", ["Integer text."]),
    ("Tab", ["Integer to hex push button."]),
    ("Tab", ["Swatch to hex push button."]),
    ("Tab", ["Rotate pairs right push button."]),
    ("Tab", ["Rotate pairs left push button."]),
    ("Tab", ["Swap red and blue push button.", WEB]),
    ("Tab", ["Hex to swatch push button."]),
]
COMMANDS = [
    ("Tab", ["Hex text."]),
    ("ctrl+a", []),
    ("type 123456", []),
    ("Tab Tab Tab Tab Tab Tab", ["Hex to integer push button."]),
    ("space", ["Integer 1193046."]),
    ("shift+Tab shift+Tab", ["Hex to RGB push button."]),
    ("space", ["Red 86, green 52, blue 18."]),
    ("Tab Tab Tab", ["Integer text."]),
    ("ctrl+a", []),
    ("type 12x", []),
    ("Tab", ["Integer to hex push button."]),
    ("space", ["No change."]),
    ("Tab Tab Tab Tab Tab", ["Hex to swatch push button."]),
    ("space", ["Swatch 123456."]),
]
# Flat review to the swatch (it takes no focus), Orca's left click on it.
TO_SWATCH = ("KP_Page_Up", "Colour swatch")
OPEN = [
    ("KP_Right", ["Colour "]),
    ("KP_Divide", ["Colour dialog", "Hue and saturation slider 30.", "Hue 30, saturation 202."]),
]
DIALOG_TAB_WALK = [
    ("Tab", ["Value strip slider 86."]),
    ("Tab", ["Hue: 30 spin button."]),
    ("Tab", ["Saturation: 202 spin button."]),
    ("Tab", ["Value: 86 spin button."]),
    ("Tab", ["Red: 86 spin button."]),
    ("Tab", ["Green: 52 spin button."]),
    ("Tab", ["Blue: 18 spin button."]),
    ("Tab", ["HTML: text."]),
    ("Tab", ["OK push button."]),
    ("Tab", ["Cancel push button."]),
    ("Tab", ["Basic colours.", "List with 48 items.", "#FF8080."]),
    ("Tab", ["Custom colours.", "List with 16 items.", "Empty."]),
    ("Tab", ["Add to Custom Colours push button."]),
    ("Tab", ["Pick Screen Colour push button."]),
    ("Tab", ["Hue and saturation slider 30.", "Hue 30, saturation 202."]),
]
DIALOG = [
    # The field: Right and Left move the hue, Up and Down the saturation,
    # and the value spoken is the one that moved; the colour once settled.
    ("Right", ["31", "#563512."]),
    ("Up", ["203"]),
    ("Up", ["204", "#563511."]),
    ("Down Down Down", ["201", "#563512."]),
    # The basic colours speak their cells.
    ("shift+Tab shift+Tab shift+Tab shift+Tab", ["Basic colours.", "#FF8080."]),
    ("Right", ["#FFFF80."]),
    ("Right", ["#80FF80."]),
    ("Down", ["#80FF00."]),
    # OK: focus goes back where it was, and the new swatch is told.
    ("Return", ["Huevane frame.", "Hex to swatch push button.", "Swatch 00FF80."]),
]
# Opened again, the dialog says its title every time; Escape changes nothing.
REOPEN = [
    ("KP_Right", ["Colour "]),
    ("KP_Divide", ["Colour dialog", "Hue and saturation slider 89."]),
    ("Escape", ["Huevane frame.", "Hex to swatch push button."]),
]
# The window's key opens it from a field too, and the focus comes back there.
KEY_OPEN = [
    ("shift+Tab", ["Swap red and blue push button."]),
    ("Tab Tab", ["Hex text."]),
    ("F4", ["Colour dialog.", "Hue and saturation slider 89."]),
    ("Escape", ["Huevane frame.", "Hex text."]),
]


class Run:
    def __init__(self, log):
        self.log = log
        self.failures = []

    def step(self, keys, expected):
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
    run = Run(log)
    try:
        opened = log.until(["Huevane frame.", "Hex to swatch push button."], limit=30)
        print(f"{'(start)':24} {opened}", flush=True)
        if not in_order(["Huevane frame.", "Hex to swatch push button."], opened):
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
