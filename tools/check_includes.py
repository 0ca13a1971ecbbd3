#!/usr/bin/env python3
"""Holds the game's includes to the direction of its parts.

    engine <- native <- core <- data <- layers <- kit <- shell <- scenes <- player

A file may include its own part and the parts below it, never one above. Usage:

    tools/check_includes.py [ROOT]

ROOT is the source tree (default: the one this script is in). Every wrong include is
printed as "FILE:LINE: PART includes HIGHER: TEXT" and the exit status is 1; a clean
tree prints nothing and exits with 0.
"""

import os
import re
import sys

PARTS = ["engine", "native", "core", "data", "layers", "kit", "shell", "scenes", "player"]
RANK = {part: rank for rank, part in enumerate(PARTS)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = (".h", ".hpp", ".cpp", ".cc")


def part_of(relative):
    """The part a path (relative to the root, with forward slashes) belongs to."""
    pieces = relative.split("/")
    if pieces[0] == "data":
        return "data"
    if pieces[0] == "src" and len(pieces) > 1 and pieces[1] in RANK:
        return pieces[1]
    return None


def included_part(text, file_dir, root):
    """The part an include names: a path from src/, or one relative to the file."""
    first = text.split("/")[0]
    if first in RANK and first != "data":
        return first
    beside = os.path.relpath(os.path.normpath(os.path.join(file_dir, text)), root)
    return part_of(beside.replace(os.sep, "/"))


def check(root):
    wrong = []
    for top in ("src", "data"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                part = part_of(relative)
                if part is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = included_part(match.group(1), folder, root)
                        if target is not None and RANK[target] > RANK[part]:
                            wrong.append(f'{relative}:{number}: {part} includes {target}: '
                                         f'"{match.group(1)}"')
    return sorted(wrong)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    wrong = check(root)
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} include(s) against the direction of the parts: "
              + " <- ".join(PARTS), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
