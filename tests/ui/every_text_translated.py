#!/usr/bin/python3
"""Every text the interface translates has its Hebrew translation.

Qt's own lupdate (Debian's qt6-l10n-tools) finds each text that the sources pass to tr(), with
its context, into a fresh translation file; each of those must stand, in the same context and
not left unfinished, in the Hebrew translation. A text that is not there shows in English in
the Hebrew set.

Usage: every_text_translated.py LUPDATE SOURCE_FOLDER HEBREW_TS
"""
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def messages(path):
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            done = translation is not None and translation.get("type") is None
            found[(name, message.findtext("source"))] = (translation.text or "") if done else ""
    return found


def main():
    lupdate, sources, hebrew = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as folder:
        extracted = Path(folder) / "found.ts"
        subprocess.run([lupdate, "-silent", sources, "-ts", str(extracted)], check=True)
        found = messages(extracted)
    translated = messages(hebrew)
    missing = [key for key in found if not translated.get(key, "").strip()]
    for context, source in missing:
        print(f"no Hebrew for {context}: {source!r}")
    print(f"{len(found)} texts found in the sources, {len(missing)} without Hebrew")
    if len(found) < 100:
        print("lupdate found too few texts: the sources were not read")
        return 1
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
