#!/usr/bin/env python3
"""Checks that each resource id has one name and one value, and one text in each language."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFINITION = re.compile(r"\s*#\s*define\s+(\w+)\s+\(?(-?\w+)\)?\s*(?://.*|/\*.*)?$")
TEXT = re.compile(r'\s*(\w+)\s*,?\s*(?:RLE |LRM |L)?"')
NOT_TEXTS = {"VALUE", "BLOCK", "CAPTION", "POPUP", "MENUITEM"}


def matches(pattern, path):
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if match := pattern.match(line):
            yield f"{path.relative_to(ROOT)}:{number}", *match.groups()


def evaluate(word, values):
    try:
        return int(word, 0)
    except ValueError:
        return values.get(word)


def check_headers(values):
    names = {}
    for header in sorted(ROOT.glob("res/ids/*.h")):
        for place, name, word in matches(DEFINITION, header):
            if name in values:
                yield f"{place}: {name} is defined twice"
                continue
            values[name] = evaluate(word, values)
            first = names.setdefault((name.split("_")[0], values[name]), name)
            if first != name and values[name] is not None:
                yield f"{place}: {name} has the value of {first} ({word})"


def check_language(script, values):
    names = {}
    for place, name in matches(TEXT, script):
        if name in NOT_TEXTS:
            continue
        value = evaluate(name, values)
        if value is None:
            yield f"{place}: {name} is not in res/ids"
        elif value in names:
            yield f"{place}: {name} ({value}) already has a text, as {names[value]}"
        names[value] = name


def main():
    values = {"IDOK": 1, "IDCANCEL": 2, "IDYES": 6, "IDNO": 7, "IDCLOSE": 8, "IDHELP": 9}
    faults = list(check_headers(values))
    for script in sorted(ROOT.glob("res/lang/*.rc")):
        faults += check_language(script, values)
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
