"""The Bulgarian of the phrases and idioms that the documents show, written by hand in
phrases.tsv. A phrase the table does not translate stays out of the documents: an
untranslated Turkish idiom tells a Bulgarian reader nothing.

phrases.tsv holds one phrase a line: the phrase as Turkish writes it (names with their
capitals), a TAB, its Bulgarian, and, where the WordNet spells the phrase differently
than lower-casing gives (a typo, an old spelling), a TAB and the WordNet's spelling."""

import os
import sys

from turkish import lower

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "phrases.tsv")


class PhraseBook:
    def __init__(self, path=TABLE):
        self.by_literal = {}  # the WordNet's spelling -> (phrase as written, Bulgarian)
        with open(path, encoding="utf-8") as f:
            for n, raw in enumerate(f, 1):
                line = raw.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                fields = line.split("\t")
                if len(fields) not in (2, 3) or not all(x.strip() == x and x for x in fields):
                    sys.exit(f"{path}:{n}: expected PHRASE, TAB, BULGARIAN [, TAB, WORDNET SPELLING]")
                written, bulgarian = fields[0], fields[1]
                literal = fields[2] if len(fields) == 3 else lower(written)
                if literal in self.by_literal:
                    sys.exit(f"{path}:{n}: {literal!r} is translated twice")
                self.by_literal[literal] = (written, bulgarian)

    def lookup(self, literal):
        """(phrase as written, Bulgarian) for a WordNet literal, or None."""
        return self.by_literal.get(literal)


def belongs(headword, forms, written):
    """A phrase belongs to a headword when it holds the headword (or one of its forms) in
    the headword's own case: "Suudi Arabistan" to Arabistan, "mısır unu" to mısır (corn)
    but not to Mısır (Egypt). A phrase whose spelling was mended so that no word of it
    matches stays with a lower-case headword."""
    folded = {lower(f) for f in forms}
    capital = headword[:1].isupper()
    hits = [w for w in written.split(" ") if lower(w) in folded]
    if not hits:
        return not capital
    return any(w[:1].isupper() == capital for w in hits)
