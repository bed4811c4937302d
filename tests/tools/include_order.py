#!/usr/bin/env python3
"""Fails on an include that points up: from one folder of the client or of the shared floor to a folder above it in the
order that ARCHITECTURE.md gives, or from one top-level folder to another that it may not stand on.

The order is the code block under "## The order of the client's folders": one folder a line, the highest first, each
line's first word the folder's name (`common/...` for a folder of the shared floor, which lies below the client's). A
folder may include itself and the folders below it."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
include = re.compile(r'\s*#\s*include\s*"(\w+)/(?:([^/"]+)/)?')

# What each top-level folder may include: the client and the server both stand on common, never on each other.
FLOORS = {
    "client": {"client", "common", "sdk", "engine"},
    "local_server": {"local_server", "common", "sdk", "engine"},
    "sdk": {"sdk", "engine"},
    "common": {"common", "engine"},
    "engine": {"engine"},
}


def read_order():
    text = (root / "ARCHITECTURE.md").read_text()
    section = re.search(r"^## The order of the client's folders\n.*?^```\n(.*?)^```", text, re.M | re.S)
    if not section:
        sys.exit("ARCHITECTURE.md has no order of the client's folders.")
    names = [line.split()[0] for line in section.group(1).splitlines() if line.strip()]
    return {name: height for height, name in enumerate(reversed(names))}


def ordered_name(floor, folder):
    """The folder's name in the order: a client folder by its own name, one of the shared floor as `common/name`."""
    return folder if floor == "client" else f"{floor}/{folder}"


def path_of(name):
    """The folder's path from the top of the tree, for a name in the order."""
    return name if name.startswith("common/") else f"client/{name}"


def check_source(source, floor, name, order, faults):
    for number, line in enumerate(source.read_text().splitlines(), 1):
        match = include.match(line)
        if not match or match.group(1) not in FLOORS:
            continue
        where = f"{source.relative_to(root)}:{number}"
        target_floor, target_folder = match.groups()
        if target_floor not in FLOORS[floor]:
            faults.append(f"{where}: {floor} includes {target_floor}, which it may not stand on")
        elif name and target_floor in ("client", "common") and target_folder:
            target = ordered_name(target_floor, target_folder)
            if order.get(target, -1) > order[name]:
                faults.append(f"{where}: {path_of(name)} includes {path_of(target)}, which lies above it")


def main():
    order = read_order()
    faults = []
    for floor in FLOORS:
        for source in sorted((root / floor).glob("*")):
            if source.suffix in (".h", ".cpp"):
                check_source(source, floor, None, order, faults)
        for folder in sorted(path for path in (root / floor).iterdir() if path.is_dir()):
            name = ordered_name(floor, folder.name) if floor in ("client", "common") else None
            if name and name not in order:
                faults.append(f"{floor}/{folder.name}: the folder is not in the order in ARCHITECTURE.md")
                continue
            for source in sorted(folder.rglob("*")):
                if source.suffix in (".h", ".cpp"):
                    check_source(source, floor, name, order, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
