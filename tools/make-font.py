#!/usr/bin/python3
"""Makes the fonts the program carries (resources/font/):

- lmtr.ttf, the label font "Lumetra": DejaVu Sans Book;
- tvsans.ttf, "Tarvelo Sans", which stands in for Arial (the main window's own font):
  Liberation Sans Regular, the same metrics;
- tvwideb.ttf, "Tarvelo Wide" Bold, which stands in for bold Verdana (the splash's
  "LOADING..."): DejaVu Sans Bold.
Carried cut-down fonts spare a start the system's whole faces.

They come from Debian's fonts-dejavu-core and fonts-liberation2, renamed and cut down.
The DejaVu licence (a Bitstream Vera derivative licence) allows modified copies under a
name that contains neither "Bitstream" nor "Vera"; the SIL Open Font License of
Liberation allows modified copies under a name without its reserved name "Liberation".
A font keeps the glyphs of every character that Windows-1254 and Windows-1251 can hold
(all the text the program shows) and a few symbols, drawn exactly as in its source;
anything else falls back to the system's fonts. A smaller font is less for every start
to map, parse and shape with.
Run `tools/install-deps.sh font` first; the output is the same bytes on every run.
"""
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

FONTS_DIR = Path("/usr/share/fonts/truetype")
LICENSES = {
    "LICENSE.DejaVu": Path("/usr/share/doc/fonts-dejavu-core/copyright"),
    "LICENSE.Liberation": Path("/usr/share/doc/fonts-liberation2/copyright"),
}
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


# Output file, source file, family, style, source's name.
FONTS = [
    ("lmtr.ttf", "dejavu/DejaVuSans.ttf", "Lumetra", "Book", "DejaVu Sans"),
    ("tvsans.ttf", "liberation2/LiberationSans-Regular.ttf", "Tarvelo Sans", "Regular", "Liberation Sans"),
    ("tvwideb.ttf", "dejavu/DejaVuSans-Bold.ttf", "Tarvelo Wide", "Bold", "DejaVu Sans Bold"),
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
    font = TTFont(str(FONTS_DIR / source), recalcTimestamp=False)
    cut_down(font)
    name = font["name"]
    wanted = names(family, style, source_name)
    for record in list(name.names):
        if record.nameID in wanted:
            name.setName(wanted[record.nameID], record.nameID, record.platformID, record.platEncID, record.langID)
    # Drop names that would still call it by its old name.
    old_names = ("DejaVu", "Liberation")
    name.names = [r for r in name.names
                  if r.nameID not in (7, 8, 9, 11, 12) or not any(old in r.toUnicode() for old in old_names)]
    font["head"].modified = font["head"].created
    font.save(str(OUT_DIR / out))


def main() -> int:
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for row in FONTS:
        make(*row)
    for copy, licence in LICENSES.items():
        shutil.copyfile(licence, OUT_DIR / copy)
    return 0


if __name__ == "__main__":
    sys.exit(main())
