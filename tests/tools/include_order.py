#!/usr/bin/env python3
"""Fails on an include from one client folder to a folder above it in the order that ARCHITECTURE.md gives.

The order is the code block under "## The order of the client's folders": one folder a line, the highest first, each
line's first word the folder's name. A folder may include itself and the folders below it."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
include = re.compile(r'\s*#\s*include\s*"client/([^/"]+)/')


def read_order():
    text = (root / "ARCHITECTURE.md").read_text()
    section = re.search(r"^## The order of the client's folders\n.*?^```\n(.*?)^```", text, re.M | re.S)
    if not section:
        sys.exit("ARCHITECTURE.md has no order of the client's folders.")
    names = [line.split()[0] for line in section.group(1).splitlines() if line.strip()]
    return {name: height for height, name in enumerate(reversed(names))}


def main():
    order = read_order()
    faults = []
    for folder in sorted(path for path in (root / "client").iterdir() if path.is_dir()):
        if folder.name not in order:
            faults.append(f"client/{folder.name}: the folder is not in the order in ARCHITECTURE.md")
            continue
        for source in sorted(folder.rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(source.read_text().splitlines(), 1):
                match = include.match(line)
                if match and order.get(match.group(1), -1) > order[folder.name]:
                    faults.append(f"{source.relative_to(root)}:{number}: client/{folder.name} includes "
                                  f"client/{match.group(1)}, which lies above it")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
