"""Reader for the FreeDict dictionaries in dictd format (/usr/share/dictd/*.dict.dz).

An entry is a header line "headword /pronunciation/ <pos, gender>" followed by its
senses. Two layouts occur in the Wiktionary-derived (WikDict) editions Debian carries:

  2018 editions:  "[gloss] translation, translation" on one line, senses numbered
                  "1.  [gloss] ..." when there are several;
  2022 editions:  "translation, translation" on one line and the gloss in the pivot
                  language on the following lines; senses numbered "1. translations",
                  extra glosses of the same translations as " 2." / " 3." lines.
"""

import gzip
import re
import unicodedata
from dataclasses import dataclass, field

DICTD = "/usr/share/dictd"

# Stress marks and other combining accents Wiktionary puts on Cyrillic words.
_STRESS = {"\u0301", "\u0300", "\u0341", "\u0340"}

_HEADER = re.compile(r"^(?P<word>.*?)(?:\s+/.*/)?(?:\s+<(?P<pos>[^>]*)>)?\s*$")
_NUMBERED = re.compile(r"^(\d+)\.\s+(.*)$")
_GLOSS_BREAK = re.compile(r"^\s*\d+\.\s*$")
_TRAILING_NUMBER = re.compile(r"\s+\d+\.\s*$")
_BRACKET_GLOSS = re.compile(r"^\s*\[(?P<gloss>[^\]]*)\]\s*(?P<rest>.*)$")


@dataclass
class Sense:
    translations: list
    gloss: str = ""


@dataclass
class Entry:
    word: str
    pos: str  # "n", "v", "adj", "adv", "pn", ... or "" when the dictionary gives none
    senses: list = field(default_factory=list)


def strip_stress(text):
    decomposed = unicodedata.normalize("NFD", text)
    kept = "".join(ch for ch in decomposed if ch not in _STRESS)
    return unicodedata.normalize("NFC", kept)


def split_translations(text):
    """Splits "a, b (x, y), c" at commas outside parentheses."""
    parts, depth, current = [], 0, []
    for ch in text:
        if ch in "([":
            depth += 1
        elif ch in ")]" and depth:
            depth -= 1
        if ch in ",;" and depth == 0:
            parts.append("".join(current))
            current = []
        else:
            current.append(ch)
    parts.append("".join(current))
    out = []
    for p in parts:
        p = strip_stress(p).strip()
        p = re.sub(r"\s+", " ", p)
        if p:
            out.append(p)
    return out


def _b64(text):
    alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"
    value = 0
    for ch in text:
        value = value * 64 + alphabet.index(ch)
    return value


def read(name):
    """Entries of /usr/share/dictd/freedict-<name>, in index order."""
    data = gzip.open(f"{DICTD}/freedict-{name}.dict.dz").read()
    header = data[:4000].decode("utf-8", "replace")
    old_layout = "Edition: 2018" in header
    entries = []
    with open(f"{DICTD}/freedict-{name}.index", encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 3 or parts[0].startswith("00-database") or parts[0].startswith("00database"):
                continue
            start, length = _b64(parts[1]), _b64(parts[2])
            body = data[start:start + length].decode("utf-8")
            entry = _parse(body, old_layout)
            if entry is not None:
                entries.append(entry)
    # The index lists an entry once per headword form; keep each body once.
    seen, unique = set(), []
    for e in entries:
        key = (e.word, e.pos, tuple((tuple(s.translations), s.gloss) for s in e.senses))
        if key not in seen:
            seen.add(key)
            unique.append(e)
    return unique


def _parse(body, old_layout):
    lines = [l for l in body.split("\n") if l.strip()]
    if not lines:
        return None
    m = _HEADER.match(lines[0])
    word = m.group("word").strip()
    pos = (m.group("pos") or "").split(",")[0].strip()
    entry = Entry(word=word, pos=pos)
    current = None
    glosses_only = False  # after "translations 2." every further line is a gloss
    for i, line in enumerate(lines[1:]):
        numbered = None if glosses_only else _NUMBERED.match(line)
        if old_layout:
            text = numbered.group(2) if numbered else line
            g = _BRACKET_GLOSS.match(text)
            gloss, rest = (g.group("gloss").strip(), g.group("rest")) if g else ("", text)
            entry.senses.append(Sense(split_translations(rest), gloss))
            continue
        if numbered or i == 0:
            text = numbered.group(2) if numbered else line
            if _TRAILING_NUMBER.search(text):
                text = _TRAILING_NUMBER.sub("", text)
                glosses_only = True
            current = Sense(split_translations(text), "")
            entry.senses.append(current)
        elif _GLOSS_BREAK.match(line):
            continue
        elif current is not None:
            current.gloss = (current.gloss + " | " + line.strip()) if current.gloss else line.strip()
    entry.senses = [s for s in entry.senses if s.translations]
    return entry if entry.senses else None
