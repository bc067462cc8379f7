#!/usr/bin/python3
"""Makes the fonts the program carries (resources/font/):

- lmtr.ttf, the label font "Lumetra": DejaVu Sans Book;
- tvsb.ttf, "Tarvelo Sans" Bold, which stands in for bold Verdana (the splash's
  "LOADING..."): DejaVu Sans Bold. Carried, it spares a start the system's whole bold
  face for one word.

Both come from Debian's fonts-dejavu-core, renamed and cut down: the DejaVu licence (a
Bitstream Vera derivative licence) allows modified copies under a name that contains
neither "Bitstream" nor "Vera". A font keeps the glyphs of every character that
Windows-1254 and Windows-1251 can hold (all the text the program shows) and a few
symbols, drawn exactly as in DejaVu Sans; anything else falls back to the system's
fonts. A smaller font is less for every start to map, parse and shape with.
Run `tools/install-deps.sh font` first; the output is the same bytes on every run.
"""
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

DEJAVU = Path("/usr/share/fonts/truetype/dejavu")
LICENSE = Path("/usr/share/doc/fonts-dejavu-core/copyright")
OUT_DIR = Path(__file__).resolve().parent.parent / "resources" / "font"


def names(family: str, style: str, source: str) -> dict[int, str]:
    return {
        1: family,                                  # family
        2: style,                                   # subfamily
        3: f"{family} {style} 1.0",                 # unique identifier
        4: f"{family} {style}",                     # full name
        5: f"Version 1.0 (from {source} 2.37)",
        6: f"{family.replace(' ', '')}-{style}",    # PostScript name
        16: family,                                 # typographic family
        17: style,
    }


# Output file, source file, family, style.
FONTS = [
    ("lmtr.ttf", "DejaVuSans.ttf", "Lumetra", "Book", "DejaVu Sans"),
    ("tvsb.ttf", "DejaVuSans-Bold.ttf", "Tarvelo Sans", "Bold", "DejaVu Sans Bold"),
]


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


def make(out: str, source: str, family: str, style: str, source_name: str) -> None:
    font = TTFont(str(DEJAVU / source), recalcTimestamp=False)
    cut_down(font)
    name = font["name"]
    wanted = names(family, style, source_name)
    for record in list(name.names):
        if record.nameID in wanted:
            name.setName(wanted[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
    # Drop names that would still call it by its old name.
    name.names = [r for r in name.names if r.nameID not in (7, 8, 9, 11, 12) or "DejaVu" not in r.toUnicode()]
    font["head"].modified = font["head"].created
    font.save(str(OUT_DIR / out))


def main() -> int:
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for row in FONTS:
        make(*row)
    shutil.copyfile(LICENSE, OUT_DIR / "LICENSE.DejaVu")
    return 0


if __name__ == "__main__":
    sys.exit(main())
