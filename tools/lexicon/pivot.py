"""Turkish–Bulgarian candidates by pivoting through the languages that have a FreeDict
dictionary into both: a pair (t, b) is supported by pivot language P when some P word
of the same part of speech has t among its Turkish and b among its Bulgarian
translations. The support is "aligned" when both come from the same sense of the P word
(a shared gloss), or when the P word has one sense on both sides."""

import re
from collections import defaultdict

import freedict

PIVOTS = ("fra", "ita", "pol", "swe")
# Further dictionaries into Bulgarian; they only tell how widely a Bulgarian word is known.
BULGARIAN_ONLY = ("eng", "deu", "ell", "fin", "nld")

_POS = {
    "n": "n", "noun": "n", "v": "v", "verb": "v", "vi": "v", "vt": "v",
    "adj": "adj", "adjective": "adj", "adv": "adv", "adverb": "adv",
    "pn": "pn", "propn": "pn", "name": "pn",
    "num": "num", "numeral": "num", "pron": "pron", "pronoun": "pron",
    "prep": "prep", "postp": "prep", "conj": "conj", "conjunction": "conj",
    "int": "intj", "intj": "intj", "interjection": "intj", "art": "det", "det": "det",
    "particle": "part", "part": "part",
}


def norm_pos(pos):
    return _POS.get(pos.lower(), pos.lower() or "?")


def _gloss_parts(gloss):
    out = set()
    for part in gloss.split(" | "):
        p = re.sub(r"\([^)]*\)", " ", part.lower())
        p = re.sub(r"[^\w]+", " ", p).strip()
        if p:
            out.add(p)
    return out


class Evidence:
    """What supports one (Turkish, Bulgarian, part of speech) pair."""

    __slots__ = ("pivots", "aligned", "glosses")

    def __init__(self):
        self.pivots = set()
        self.aligned = set()
        self.glosses = []  # (pivot language, pivot word, gloss) for grouping into senses

    def strength(self):
        return len(self.pivots) + len(self.aligned)


def _group(entries):
    by_key = defaultdict(list)
    for e in entries:
        by_key[(e.word, norm_pos(e.pos))].append(e)
    return by_key


def load():
    """Returns (pairs, turkish_sources, bulgarian_sources): pairs maps (t, b, pos) to
    Evidence; *_sources map a word to the set of dictionaries that translate into it."""
    pairs = defaultdict(Evidence)
    turkish_sources = defaultdict(set)
    bulgarian_sources = defaultdict(set)
    turkish_pos = defaultdict(set)
    bulgarian_pos = defaultdict(set)
    for lang in BULGARIAN_ONLY:
        for e in freedict.read(f"{lang}-bul"):
            for s in e.senses:
                for b in s.translations:
                    bulgarian_sources[b].add(lang)
                    bulgarian_pos[b].add(norm_pos(e.pos))
    for lang in PIVOTS:
        tur = _group(freedict.read(f"{lang}-tur"))
        bul = _group(freedict.read(f"{lang}-bul"))
        for entries in tur.values():
            for e in entries:
                for s in e.senses:
                    for t in s.translations:
                        turkish_sources[t].add(lang)
                        turkish_pos[t].add(norm_pos(e.pos))
        for entries in bul.values():
            for e in entries:
                for s in e.senses:
                    for b in s.translations:
                        bulgarian_sources[b].add(lang)
                        bulgarian_pos[b].add(norm_pos(e.pos))
        for key, tur_entries in tur.items():
            bul_entries = bul.get(key)
            if not bul_entries:
                continue
            word, pos = key
            tur_senses = [s for e in tur_entries for s in e.senses]
            bul_senses = [s for e in bul_entries for s in e.senses]
            single = (len({tuple(s.translations) for s in tur_senses}) == 1
                      and len({tuple(s.translations) for s in bul_senses}) == 1)
            for ts in tur_senses:
                tg = _gloss_parts(ts.gloss)
                for bs in bul_senses:
                    aligned = single or bool(tg & _gloss_parts(bs.gloss))
                    gloss = bs.gloss or ts.gloss
                    for t in ts.translations:
                        for b in bs.translations:
                            ev = pairs[(t, b, pos)]
                            ev.pivots.add(lang)
                            if aligned:
                                ev.aligned.add(lang)
                                ev.glosses.append((lang, word, gloss))
    return pairs, turkish_sources, bulgarian_sources, turkish_pos, bulgarian_pos


def merge(a, b):
    out = Evidence()
    out.pivots = a.pivots | b.pivots
    out.aligned = a.aligned | b.aligned
    out.glosses = a.glosses + b.glosses
    return out
