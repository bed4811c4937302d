#!/usr/bin/env python3
"""Fails on a text key that the code names and the texts lack, in English or in Russian.

The client names a key where it looks one up (`Localize("key")`, `SetKey("key")`), in a constant whose name ends in
Code or Text, and in the texts that it hands to the message dialog, which looks them up itself. The server names one
in what it sends to be shown: the group's refusals and notices, all of them keys that begin with "item_"."""
import json
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]
key = r'"([a-z][a-z0-9]*(?:_[a-z0-9]+)+)"'
looked_up = re.compile(r"\b(?:Localize|SetKey)\(\s*" + key)
constant = re.compile(r"\b\w*(?:Code|Text)(?:\[\])?\s*=\s*" + key)
dialog = re.compile(r"(?:Open|Add)<UIInfoMessageWindow>\(|UIInfoMessageWindowModel>\(")
server_key = re.compile(r'"(item_[a-z0-9_]+)"')


def texts():
    found = {}
    for folder in ("local_server/content/texts", "assets/texts"):
        for file in sorted((root / folder).glob("*.json")):
            found.update(json.loads(file.read_text()))
    return found


def named_keys():
    """Each key with the first place that names it."""
    named = {}

    def note(found, file, text, start):
        line = text.count("\n", 0, start) + 1
        named.setdefault(found, f"{file.relative_to(root)}:{line}")

    for file in sorted(list((root / "client").rglob("*.cpp")) + list((root / "client").rglob("*.h"))):
        text = file.read_text()
        for pattern in (looked_up, constant):
            for match in pattern.finditer(text):
                note(match.group(1), file, text, match.start())
        for match in dialog.finditer(text):
            call = text[match.end():text.find(";", match.end())]
            for literal in re.finditer(key, call):
                note(literal.group(1), file, text, match.start())
    for file in sorted((root / "local_server").rglob("*.cpp")):
        text = file.read_text()
        for match in server_key.finditer(text):
            note(match.group(1), file, text, match.start())
    return named


def main():
    table = texts()
    faults = []
    for found, place in sorted(named_keys().items(), key=lambda item: item[1]):
        entry = table.get(found)
        missing = [language for language in ("en", "ru") if not isinstance((entry or {}).get(language), str)]
        if missing:
            faults.append(f"{place}: '{found}' has no text in {', '.join(missing)}")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
