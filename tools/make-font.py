#!/usr/bin/python3
"""Makes the label font "Lumetra" (resources/font/lmtr.ttf).

It is DejaVu Sans from Debian's fonts-dejavu-core, renamed and cut down: the DejaVu
licence (a Bitstream Vera derivative licence) allows modified copies under a name that
contains neither "Bitstream" nor "Vera". The font keeps the glyphs of every character
that Windows-1254 and Windows-1251 can hold (all the text the program shows in it) and
a few symbols, drawn exactly as in DejaVu Sans; anything else falls back to the system's
fonts. A smaller font is less for every start to map, parse and shape with.
Run `tools/install-deps.sh font` first; the output is the same bytes on every run.
"""
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = Path("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
LICENSE = Path("/usr/share/doc/fonts-dejavu-core/copyright")
OUT_DIR = Path(__file__).resolve().parent.parent / "resources" / "font"

FAMILY = "Lumetra"
NAMES = {
    1: FAMILY,                      # family
    2: "Book",                      # subfamily
    3: "Lumetra Book 1.0",          # unique identifier
    4: "Lumetra Book",              # full name
    5: "Version 1.0 (from DejaVu Sans 2.37)",
    6: "Lumetra-Book",              # PostScript name
    16: FAMILY,                     # typographic family
    17: "Book",
}


# Beyond the two code pages: arrows and the replacement character.
EXTRA_CHARACTERS = [*range(0x2190, 0x2194), 0xFFFD]


def kept_characters() -> list[int]:
    kept = set(EXTRA_CHARACTERS)
    for codec in ("cp1254", "cp1251"):
        for byte in range(0x20, 0x100):
            try:
                kept.update(map(ord, bytes([byte]).decode(codec)))
            except UnicodeDecodeError:
                pass  # a byte the code page leaves unassigned
    return sorted(kept)


def cut_down(font: TTFont) -> None:
    options = subset.Options()
    options.layout_features = ["*"]   # every kerning, ligature and mark rule among the kept glyphs
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.hinting = True
    options.legacy_kern = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=kept_characters())
    subsetter.subset(font)


def main() -> int:
    font = TTFont(str(SOURCE), recalcTimestamp=False)
    cut_down(font)
    name = font["name"]
    for record in list(name.names):
        if record.nameID in NAMES:
            name.setName(NAMES[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
    # Drop names that would still call it by its old name.
    name.names = [r for r in name.names if r.nameID not in (7, 8, 9, 11, 12) or "DejaVu" not in r.toUnicode()]
    font["head"].modified = font["head"].created
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    font.save(str(OUT_DIR / "lmtr.ttf"))
    shutil.copyfile(LICENSE, OUT_DIR / "LICENSE.DejaVu")
    return 0


if __name__ == "__main__":
    sys.exit(main())
