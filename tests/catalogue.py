#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Huevane developers
# SPDX-License-Identifier: MIT
"""Every text of the program has its translation in every catalogue.

Runs lupdate on the program's sources into a copy of each catalogue and
fails on any entry that is new or changed (unfinished), gone from the
sources (vanished, obsolete), or translated in a way that breaks at run
time: other placeholders than the source's, a lost or doubled Alt-key
mark, a line break too many or too few, a plural without all its forms.

  catalogue.py LUPDATE SOURCE-LIST INCLUDE-DIR CATALOGUE.ts...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Plural forms lrelease writes for each language (Qt's own rules).
PLURAL_FORMS = {"ru": 3, "en": 2}


def placeholders(text):
    return sorted(re.findall(r"%(?:L?\d+|n)", text))


def mnemonics(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def check(path, lupdate, sources, include):
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copy(path, copy)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-I", include, "@" + sources, "-ts", copy],
                       check=True)
        root = ET.parse(copy).getroot()
        language = root.get("language", "").split("_")[0]
        for context in root.iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source") or ""
                where = f"{name}: {source!r}"
                translation = message.find("translation")
                kind = translation.get("type") if translation is not None else "missing"
                if kind in ("unfinished", "vanished", "obsolete", "missing"):
                    faults.append(f"{kind}: {where}")
                    continue
                forms = [f.text or "" for f in translation.iter("numerusform")]
                if message.get("numerus") == "yes":
                    want = PLURAL_FORMS.get(language)
                    if want and len(forms) != want:
                        faults.append(f"{len(forms)} plural forms, {want} wanted: {where}")
                else:
                    forms = [translation.text or ""]
                for text in forms:
                    if not text.strip():
                        faults.append(f"empty: {where}")
                    elif placeholders(text) != placeholders(source) and not (
                            message.get("numerus") == "yes" and "%n" not in text):
                        faults.append(f"placeholders {placeholders(text)} for {placeholders(source)}: {where}")
                    elif mnemonics(text) != mnemonics(source):
                        faults.append(f"{mnemonics(text)} Alt-key marks for {mnemonics(source)}: {where}")
                    elif text.count("\n") != source.count("\n"):
                        faults.append(f"{text.count(chr(10))} line breaks for {source.count(chr(10))}: {where}")
        # The catalogue as committed is what lupdate makes of the sources:
        # no comment or context out of date.
        with open(path, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
            if a.read() != b.read() and not faults:
                faults.append("out of date with the sources (comments or order): "
                              "cmake --build build --target update_translations")
    return faults


def main():
    lupdate, sources, include, *catalogues = sys.argv[1:]
    failed = False
    for path in catalogues:
        faults = check(path, lupdate, sources, include)
        for fault in faults:
            print(f"{os.path.basename(path)}: {fault}")
        failed |= bool(faults)
        if not faults:
            print(f"{os.path.basename(path)}: complete")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
