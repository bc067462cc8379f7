"""Synonym sets and multi-word expressions from the Turkish WordNet (nlptoolkit-wordnet,
ISC). Only literals, parts of speech and sense numbers are read; the Turkish
definitions are not used."""

import os
import re
from collections import defaultdict

from turkish import WORDNET_DIR, lower

_SYNSET = re.compile(r"<SYNSET>(.*?)</SYNSET>")
_LITERAL = re.compile(r"<LITERAL>([^<]*)<SENSE>(\d+)</SENSE>")
_POS = re.compile(r"<POS>([^<]*)</POS>")


class WordNet:
    def __init__(self):
        self.synsets = []  # (pos, [(literal, sense)])
        self.by_literal = defaultdict(list)  # literal -> indexes into synsets
        self.by_token = defaultdict(set)  # first or any word of a multi-word literal -> literals
        self.literal_pos = defaultdict(set)
        with open(os.path.join(WORDNET_DIR, "turkish_wordnet.xml"), encoding="utf-8") as f:
            text = f.read()
        for m in _SYNSET.finditer(text):
            body = m.group(1)
            pm = _POS.search(body)
            pos = pm.group(1) if pm else "?"
            lits = [(l.strip(), int(s)) for l, s in _LITERAL.findall(body)]
            lits = [(l, s) for l, s in lits if l and not l.startswith("(")]
            if not lits:
                continue
            idx = len(self.synsets)
            self.synsets.append((pos, lits))
            for lit, _ in lits:
                self.by_literal[lit].append(idx)
                self.literal_pos[lit].add(pos)
                words = lit.split(" ")
                if len(words) > 1:
                    for w in words:
                        self.by_token[lower(w)].add(lit)

    def synonyms(self, word, max_sense=3):
        """Single-word literals sharing a synset with the word's first senses, in the
        order of those senses."""
        found = []
        entries = []
        for idx in self.by_literal.get(word, ()):
            pos, lits = self.synsets[idx]
            sense = next((s for l, s in lits if l == word), 99)
            if sense <= max_sense:
                entries.append((sense, idx))
        for _, idx in sorted(entries):
            for lit, _ in self.synsets[idx][1]:
                if lit != word and " " not in lit and lit not in found:
                    found.append(lit)
        return found

    def phrases(self, word, forms):
        """Multi-word literals that contain the word or one of its forms as a word."""
        out = set()
        for form in forms:
            for lit in self.by_token.get(lower(form), ()):
                out.add(lit)
        return sorted(out)
