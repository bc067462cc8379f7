"""Additional-information documents for Turkish headwords: what goes in (document_parts)
and how it is written (render), as 7-bit RTF with \\'hh escapes: Turkish text in the
Turkish Arial (Windows-1254), Bulgarian text in the Cyrillic Arial (Windows-1251).

Sections, each opened by a red bold marker: "%" the possessive form, "#" phrases and
idioms with the headword and their Bulgarian (phrases.py), then the heading "Синоними:"
over the Turkish synonyms."""

import phrases as phrases_mod
import possessive
import turkish

MAX_PHRASES = 6
MAX_SYNONYMS = 6

HEADER = ("{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1026"
          "{\\fonttbl{\\f0\\fswiss\\fcharset204{\\*\\fname Arial;}Arial CYR;}"
          "{\\f1\\fswiss\\fcharset162{\\*\\fname Arial;}Arial TUR;}"
          "{\\f2\\fswiss\\fcharset0 Arial;}}\r\n"
          "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green0\\blue0;}\r\n"
          "\\viewkind4\\uc1\\pard\\f0\\fs20 ")

SYNONYMS_HEADING = "Синоними:"


def document_parts(word, lex, wn, phrase_book, main_pos, known=None):
    """A dict with "possessive" (str or None), "phrases" [(turkish, bulgarian)],
    "synonyms" [str]. Only phrases the phrase book translates are taken."""
    flags = lex.word_flags(word)
    poss = None
    if main_pos == "n" and lex.is_noun(word) and word[:1].islower() and "IS_B_SI" not in flags:
        poss = possessive.possessive(word, lex)
    forms = [word] + ([poss] if poss else [])
    phrases = {}
    for lit in wn.phrases(word, forms):
        words = lit.split(" ")
        if lit.count(" ") > 4 or not all(turkish.is_turkish_word(w) for w in words):
            continue
        if any(w[:1].isupper() or len(w) < 2 for w in words):
            continue  # abbreviations and names the WordNet capitalises: "Fak Fuk Fonu"
        found = phrase_book.lookup(lit)
        if found is None:
            continue
        written, bulgarian = found
        if len(written.encode("cp1254", "replace")) > 60 or \
                not phrases_mod.belongs(word, forms, written):
            continue
        idiom = "i" in wn.literal_pos.get(lit, ())
        phrases[written] = (0 if idiom else 1, len(written), written, bulgarian)
    ordered = sorted(phrases.values())
    synonyms = []
    for s in wn.synonyms(word):
        if s == word or not lex.is_lemma(s) or not turkish.is_turkish_word(s):
            continue
        if known is not None and not known(word, s):
            continue
        synonyms.append(s)
    return {
        "possessive": poss,
        "phrases": [(p[2], p[3]) for p in ordered[:MAX_PHRASES]],
        "synonyms": synonyms[:MAX_SYNONYMS],
    }


def has_content(parts):
    return bool(parts and (parts.get("possessive") or parts.get("phrases") or parts.get("synonyms")))


def _escape(text, codec):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 0x80:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode(codec)[0])
    return "".join(out)


def tr(text):
    return _escape(text, "cp1254")


def bg(text):
    return _escape(text, "cp1251")


MARK = "\\cf1\\b\\f0 %s\\cf0\\b0 "


def render(word, parts):
    lines = []
    if parts.get("possessive"):
        lines.append(MARK % "%" + "\\f1 " + tr(word) + " ==> " + tr(parts["possessive"]) + "\\par")
    for phrase, translation in parts.get("phrases", []):
        line = MARK % "#" + "\\f1 " + tr(phrase)
        if translation:
            line += "\\f0  - " + bg(translation)
        lines.append(line + "\\par")
    if parts.get("synonyms"):
        lines.append(MARK % bg(SYNONYMS_HEADING) + "\\f1 " + tr(", ".join(parts["synonyms"])) + "\\par")
    return HEADER + "\r\n".join(lines) + "\r\n}\r\n"


_ASCII = str.maketrans("çğıöşüâîûÇĞİÖŞÜÂÎÛ", "cgiosuaiuCGIOSUAIU")


def file_name(word, used):
    """A plain ASCII file name, unique also on a file system that ignores case."""
    base = word.translate(_ASCII)
    base = "".join(ch if ch.isalnum() or ch == "-" else "_" for ch in base)
    if word[:1].isupper():
        base = "_" + base
    name, n = base.lower(), 1
    while name in used:
        n += 1
        name = f"{base.lower()}-{n}"
    used.add(name)
    return name + ".rtf"
