#!/usr/bin/env python3
"""Fails when a client folder's library, or one of the shared floor's, needs a symbol that only a folder above it defines.

Usage: link_order.py NM ARCHIVE...  (one archive a folder, named lib<folder>.a, or libcommon_<folder>.a for the floor)

The order is the one that include_order.py reads from ARCHITECTURE.md. An include that points up is caught before this;
this catches what an include cannot show: a function declared below and defined above, or a class whose virtual
functions live in a higher folder."""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from include_order import path_of, read_order  # noqa: E402

DEFINED = set("TDBRVWu")


def symbols(nm, archive):
    """The symbols that the archive defines, and those that it needs, each with the object that needs it first."""
    listing = subprocess.run([nm, "-A", "--format=posix", archive], capture_output=True, text=True, check=True).stdout
    defined, needed = set(), {}
    for line in listing.splitlines():
        where, _, rest = line.rpartition(": ")
        fields = rest.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            needed.setdefault(name, where)
        elif kind.upper() in DEFINED and (kind.isupper() or kind in "vwu"):
            defined.add(name)
    return defined, needed


def main():
    nm, archives = sys.argv[1], sys.argv[2:]
    order = read_order()
    folders = {}
    for archive in archives:
        folder = pathlib.Path(archive).name.removeprefix("lib").removesuffix(".a")
        if folder.startswith("common_"):
            folder = "common/" + folder.removeprefix("common_")
        if folder in order:
            folders[folder] = symbols(nm, archive)
    owners = {}
    for folder, (defined, _) in folders.items():
        for name in defined:
            owners.setdefault(name, set()).add(folder)
    faults = []
    for folder, (defined, needed) in sorted(folders.items()):
        for name, where in sorted(needed.items()):
            found = owners.get(name)
            if not found or name in defined or any(order[owner] < order[folder] for owner in found):
                continue
            readable = subprocess.run(["c++filt", name], capture_output=True, text=True).stdout.strip() or name
            above = ", ".join(path_of(owner) for owner in sorted(found))
            member = where.rpartition("[")[2].rstrip("]").removesuffix(".o")
            member = next((member[member.find(top):] for top in ("client/", "common/") if top in member), member)
            faults.append(f"{member}: {path_of(folder)} needs {readable}, which only {above} defines")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
