#!/usr/bin/env python3
"""Fails on a window that is defined but not registered, or registered where it would be registered more than once.

A window is a class that names its `static constexpr UIWindowId Id`; it is registered by the line
`OSTRA_WINDOW(ClassName);` in a .cpp of the client (a header would register it once for each file that includes it)."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
declaration = re.compile(r"^\s*(?:class|struct)\s+(\w+)\b[^;]*$")
window_id = re.compile(r"^\s*static\s+constexpr\s+UIWindowId\s+Id\s*=")
registration = re.compile(r"^OSTRA_WINDOW\((\w+)\);", re.M)


def windows():
    """Each class that names a window id, with the place of the id."""
    found = {}
    for header in sorted((root / "client").rglob("*.h")):
        owner = None
        for number, line in enumerate(header.read_text().splitlines(), 1):
            match = declaration.match(line)
            if match:
                owner = match.group(1)
            elif window_id.match(line) and owner:
                found[owner] = f"{header.relative_to(root)}:{number}"
    return found


def main():
    defined = windows()
    registered = {}
    faults = []
    for source in sorted((root / "client").rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        for match in registration.finditer(source.read_text()):
            place = f"{source.relative_to(root)}:{source.read_text().count(chr(10), 0, match.start()) + 1}"
            if source.suffix == ".h":
                faults.append(f"{place}: {match.group(1)} is registered in a header; register it in its .cpp")
            elif match.group(1) in registered:
                faults.append(f"{place}: {match.group(1)} is registered again (first at {registered[match.group(1)]})")
            registered.setdefault(match.group(1), place)
    for name, place in sorted(defined.items()):
        if name not in registered:
            faults.append(f"{place}: the window {name} is not registered; add `OSTRA_WINDOW({name});` to its .cpp")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
