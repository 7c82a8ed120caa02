#!/usr/bin/env python3
"""The translation catalogues against the sources as they are now.

Gathers the texts of the sources into copies of the .ts files as
`update_translations` would, then fails on any text without a finished
translation in some language (a text added later and left untranslated), on a
translation that drops or adds a placeholder (%1, %n), on a shortcut that was
translated, and on anything lrelease reports unfinished or untranslated.
"""
import argparse
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:\d+|n)")
SHORTCUT = re.compile(r"^(?:Ctrl|Shift|Alt)\+\S+$")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_in(ts_file):
    found = []
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = f"{name}: \u201c{source}\u201d"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "missing", "vanished", "obsolete"):
                found.append(f"{where}: {kind}")
                continue
            forms = [form.text or "" for form in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            for form in forms:
                if not form.strip():
                    found.append(f"{where}: empty translation")
                elif placeholders(form) != placeholders(source):
                    found.append(f"{where}: placeholders {placeholders(form)} instead of {placeholders(source)}")
                elif SHORTCUT.match(source) and form != source:
                    found.append(f"{where}: a shortcut is kept as it is, not \u201c{form}\u201d")
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--lrelease", required=True)
    parser.add_argument("--sources", required=True, help="folder whose texts are translated")
    parser.add_argument("ts_files", nargs="+")
    arguments = parser.parse_args()

    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in map(Path, arguments.ts_files):
            copy = Path(scratch) / ts_file.name
            shutil.copyfile(ts_file, copy)
            subprocess.run([arguments.lupdate, "-locations", "none", "-no-obsolete", "-silent", "-recursive",
                            arguments.sources, "-ts", str(copy)], check=True, capture_output=True)
            failures += [f"{ts_file.name}: {problem}" for problem in problems_in(copy)]
            released = subprocess.run([arguments.lrelease, str(copy), "-qm", str(copy.with_suffix(".qm"))],
                                      check=True, capture_output=True, text=True).stdout
            counts = re.search(r"\((\d+) finished and (\d+) unfinished\)", released)
            ignored = re.search(r"Ignored (\d+) untranslated", released)
            if not counts or int(counts.group(2)) or ignored:
                failures.append(f"{ts_file.name}: lrelease says: {' '.join(released.split())}")
            else:
                print(f"{ts_file.name}: {counts.group(1)} texts, all translated")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
