#!/usr/bin/env python3
"""Checks that the C++ sources are formatted as .clang-format says.

    tools/check_format.py [ROOT]

ROOT is the source tree (default: the one this script is in); the files checked are
the .h and .cpp files under src/, data/, tests/, bench/ and tools/. Every file that
clang-format would change is printed as "FILE: not formatted (clang-format -i FILE)"
and the exit status is 1; a clean tree prints nothing and exits with 0. Without
clang-format the check says so and exits with 2.
"""

import os
import re
import shutil
import subprocess
import sys

FOLDERS = ["src", "data", "tests", "bench", "tools"]
SOURCES = (".h", ".cpp")


def sources(root):
    for folder in FOLDERS:
        for here, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCES):
                    yield os.path.join(here, name)


VIOLATION = re.compile(r"^(.+?):\d+:\d+: (?:error|warning): code should be clang-formatted")
BATCH = 200


def misformatted(clang_format, paths):
    """The files among `paths` that clang-format would change."""
    bad = set()
    for start in range(0, len(paths), BATCH):
        run = subprocess.run(
            [clang_format, "--dry-run", "--Werror", "--style=file"] + paths[start:start + BATCH],
            stdout=subprocess.DEVNULL,
            stderr=subprocess.PIPE,
            text=True,
        )
        for line in run.stderr.splitlines():
            match = VIOLATION.match(line)
            if match:
                bad.add(os.path.abspath(match.group(1)))
    return [path for path in paths if path in bad]


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                           os.path.join(os.path.dirname(__file__), ".."))
    clang_format = shutil.which("clang-format")
    if not clang_format:
        print("check_format: clang-format is not installed (apt-get install clang-format)",
              file=sys.stderr)
        return 2
    bad = misformatted(clang_format, list(sources(root)))
    for path in bad:
        relative = os.path.relpath(path, root)
        print(f"{relative}: not formatted (clang-format -i {relative})")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
