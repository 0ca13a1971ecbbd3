#!/usr/bin/env python3
"""Holds the game's includes to the direction of its parts, and the scenes' folders to
their order.

    engine <- native <- core <- data <- layers <- kit <- shell <- scenes <- player

A file may include its own part and the parts below it, never one above. Inside
src/scenes the folders stand in ranks (SCENE_RANKS, lowest first): a scene file may
include its own folder and the folders of lower ranks, never one of its own rank or a
higher one. A folder not named in the ranks is reported. Usage:

    tools/check_includes.py [ROOT]

ROOT is the source tree (default: the one this script is in). Every wrong include is
printed as "FILE:LINE: PART includes HIGHER: TEXT" (or "FILE:LINE: scenes/FOLDER
includes scenes/OTHER: TEXT") and the exit status is 1; a clean tree prints nothing and
exits with 0.
"""

import os
import re
import sys

PARTS = ["engine", "native", "core", "data", "layers", "kit", "shell", "scenes", "player"]
RANK = {part: rank for rank, part in enumerate(PARTS)}

# The scenes' folders, lowest rank first. A folder is a path under src/scenes; a file
# belongs to the longest folder named here that holds it.
SCENE_RANKS = [
    # what every scene may use: the way to the next scene, tagged delayed calls
    ["common"],
    # the dressed figures' builders, the loading scene, the earlier layer classes
    ["figure", "loading", "classes"],
    # what the choosers share: the leave, the choice step
    ["choosers"],
    # the chooser frames with their looks, and the stations
    ["choosers/list", "choosers/step", "choosers/board", "choosers/window", "home", "map",
     "spa", "makeup", "nails", "wardrobe", "show"],
]
SCENE_RANK = {folder: rank for rank, folders in enumerate(SCENE_RANKS) for folder in folders}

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


def scene_folder(relative):
    """The scenes folder of a path relative to the root ("src/scenes/...") or to src/
    ("scenes/..."), or None when it is outside src/scenes or in no ranked folder."""
    pieces = relative.split("/")
    if pieces[0] == "src":
        pieces = pieces[1:]
    if not pieces or pieces[0] != "scenes":
        return None
    folders = pieces[1:-1]
    for n in range(len(folders), 0, -1):
        folder = "/".join(folders[:n])
        if folder in SCENE_RANK:
            return folder
    return "/".join(folders) or "."


def resolved(text, file_dir, root):
    """The include as a path relative to the root: one from src/, or one beside the file."""
    first = text.split("/")[0]
    if first in RANK and first != "data":
        return "src/" + text
    beside = os.path.relpath(os.path.normpath(os.path.join(file_dir, text)), root)
    return beside.replace(os.sep, "/")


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
                own_folder = scene_folder(relative) if part == "scenes" else None
                if own_folder is not None and own_folder not in SCENE_RANK:
                    wrong.append(f"{relative}: scenes/{own_folder} is not in the scenes' ranks")
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target_path = resolved(match.group(1), folder, root)
                        target = part_of(target_path)
                        if target is not None and RANK[target] > RANK[part]:
                            wrong.append(f'{relative}:{number}: {part} includes {target}: '
                                         f'"{match.group(1)}"')
                            continue
                        if own_folder not in SCENE_RANK or target != "scenes":
                            continue
                        other = scene_folder(target_path)
                        if other == own_folder or other not in SCENE_RANK:
                            continue
                        if SCENE_RANK[other] >= SCENE_RANK[own_folder]:
                            wrong.append(f'{relative}:{number}: scenes/{own_folder} includes '
                                         f'scenes/{other}: "{match.group(1)}"')
    return sorted(wrong)


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    wrong = check(root)
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} include(s) against the direction of the parts: "
              + " <- ".join(PARTS) + ", or against the ranks of the scenes' folders: "
              + " <- ".join("/".join(r) for r in SCENE_RANKS), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
