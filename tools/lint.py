#!/usr/bin/env python3
"""lint.py [FILE|FOLDER...]: format, resource ids, the direction of includes, and clang-tidy."""
import functools
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import check_ids

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/win64"
LAYERS = ["platform", "base", "model", "ui", "session", "dialogs", "mainwnd", "exports"]
CUSTOMERS = ("include/", "sim/", "tests/sim/", "tests/scenarios/", "tests/support/")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]', re.MULTILINE)


def name_of(path):
    return path.relative_to(ROOT).as_posix()


def find_sources(arguments):
    places = [Path(argument).resolve() for argument in arguments]
    if missing := [str(place) for place in places if not place.exists()]:
        sys.exit("No such file: " + " ".join(missing))
    places = places or [ROOT / folder for folder in ("include", "src", "sim", "tests", "bench", "docs")]
    files = {file for place in places for file in (place, *place.rglob("*"))}
    return sorted(file for file in files if file.suffix in (".h", ".cpp") and ROOT / "res" not in file.parents)


@functools.cache
def includes_of(path):
    """The project's own files that a file includes."""
    folders = [path.parent, *(ROOT / folder for folder in ("src", "include", "res", "sim", "tests"))]
    found = []
    for name in INCLUDE.findall(path.read_text(encoding="utf-8")):
        found += [(folder / name).resolve() for folder in folders if (folder / name).is_file()][:1]
    return found


def may_include(source, header):
    top, folder = source.split("/")[:2]
    header_top, header_folder = header.split("/")[:2]
    if header_top != "src":
        return not (top in ("src", "include") and header_top in ("sim", "tests"))
    if source.startswith(CUSTOMERS):
        return source.startswith("tests/support/library/")
    return folder not in LAYERS or LAYERS.index(header_folder) <= LAYERS.index(folder)


def check_includes(files):
    return "\n".join(
        f"{name_of(file)}: may not include {name_of(header)}"
        for file in files
        for header in includes_of(file)
        if not may_include(name_of(file), name_of(header))
    )


def run(*command):
    """What a command printed, if it failed."""
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True, errors="replace")
    return (result.stdout + result.stderr or f"{command[0]} failed") if result.returncode else ""


def check_format(file):
    if run("clang-format", "--dry-run", "-Werror", file):
        return f"{name_of(file)}: needs clang-format -i"
    return ""


@functools.cache
def clang_options(compiler):
    """Clang does not find the C++ library of Debian's MinGW by itself."""
    search = subprocess.run([compiler, "-xc++", "-E", "-v", os.devnull], capture_output=True, text=True).stderr
    folders = re.findall(r"^ (/\S+/c\+\+\S*)$", search, re.MULTILINE)
    return ["--target=x86_64-w64-mingw32", "-std=c++20", "-w", *(f"-isystem{folder}" for folder in folders)]


def fingerprint(file, options):
    files = [file]
    for known in files:
        files += [header for header in dict.fromkeys(includes_of(known)) if header not in files]
    contents = b"".join(path.read_bytes() for path in (ROOT / ".clang-tidy", *files))
    return hashlib.sha256(contents + " ".join(options).encode()).hexdigest()


def check_tidy(entry):
    """A file that passed is not looked at again until it or one of its headers changes."""
    compiler, *words = shlex.split(entry["command"])
    options = clang_options(compiler) + [word for word in words if word.startswith(("-D", "-I"))]
    file = Path(entry["file"])
    passed = BUILD / "tidy" / fingerprint(file, options)
    if passed.exists():
        return ""
    findings = run("clang-tidy", "--quiet", file, "--", *options)
    if not findings:
        passed.parent.mkdir(exist_ok=True)
        passed.touch()
    return re.sub(r"(?m)^\d+ warnings? (generated|treated).*\n", "", findings)


def tidy_entries(files):
    """The compile commands of the product and the simulated driver; tests would double the time."""
    # Brings the list up to date with the files that are there now.
    subprocess.run(["ninja", "-C", BUILD, "build.ninja"], check=True, stdout=subprocess.DEVNULL)
    wanted = {file for file in files if name_of(file).startswith(("src/", "sim/"))}
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    return {entry["file"]: entry for entry in entries if Path(entry["file"]).resolve() in wanted}.values()


def main(arguments):
    files = find_sources(arguments)
    findings = [check_ids.main(), check_includes(files)]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        findings += pool.map(check_format, files)
        findings += pool.map(check_tidy, tidy_entries(files))
    if report := "\n".join(dict.fromkeys(filter(None, findings))):
        sys.exit(report)
    print(f"Lint: {len(files)} files are clean.")


if __name__ == "__main__":
    main(sys.argv[1:])
