"""Turkish word rules the pipeline needs: case folding and the lemma list of the Turkish
WordNet package (the possessive form of a noun is in possessive.py)."""

import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
WORDNET_DIR = os.path.join(HERE, "node_modules", "nlptoolkit-wordnet")

BACK_VOWELS = "aıou"
FRONT_VOWELS = "eiöü"
VOWELS = "aıoueiöüâîû"
TURKISH_LETTERS = set("abcçdefgğhıijklmnoöprsştuüvyzâîû")


def lower(text):
    return text.replace("I", "ı").replace("İ", "i").lower()


def last_vowel(word):
    """The word's last vowel, or None when it has none."""
    for ch in reversed(word):
        if ch in VOWELS:
            return ch
    return None


def capitalize(text):
    if not text:
        return text
    first = "İ" if text[0] == "i" else text[0].upper()
    return first + text[1:]


def is_turkish_word(text):
    """Only letters of the Turkish alphabet (plus hyphen); q, w, x and others mark a
    foreign spelling."""
    return bool(text) and all(ch in TURKISH_LETTERS or ch == "-" for ch in lower(text))


class Lexicon:
    """Lemmas with their morphological flags from turkish_dictionary.txt: CL_ISIM noun,
    CL_FIIL verb stem, IS_ADJ adjective, IS_OA proper name, IS_SD final consonant softens,
    IS_KG nk softens to ng, IS_UD last vowel drops, IS_ST final consonant doubles,
    IS_UU front suffix vowel after a back stem, IS_SU buffer y after su."""

    def __init__(self):
        self.flags = {}
        with open(os.path.join(WORDNET_DIR, "turkish_dictionary.txt"), encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2:
                    self.flags.setdefault(parts[0], set()).update(parts[1:])
        self.misspelled = set()
        with open(os.path.join(WORDNET_DIR, "turkish_misspellings.txt"), encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2 and parts[0] != parts[1]:
                    self.misspelled.add(parts[0])

    def word_flags(self, word):
        return self.flags.get(lower(word), set())

    def verb_stem(self, word):
        w = lower(word)
        if len(w) > 4 and w[-3:] in ("mak", "mek") and "CL_FIIL" in self.flags.get(w[:-3], ()):
            return w[:-3]
        return None

    def is_lemma(self, word):
        """A dictionary form: a listed lemma or the infinitive of a listed verb stem."""
        w = lower(word)
        if w in self.misspelled:
            return False
        if self.verb_stem(word):
            return True
        flags = self.flags.get(w)
        if not flags:
            return False
        if re.search(r"(lar|ler)$", w) and w[:-3] in self.flags and len(w) > 6:
            return False  # a plural: çalışanlar beside çalışan
        if word[:1].isupper():
            return True  # names, and the capitalised Alman, Almanca, Noel
        return bool(flags & {"CL_ISIM", "IS_ADJ", "IS_ADVERB", "IS_INTERJ", "IS_CONJ",
                             "IS_POSTP", "IS_ZM", "IS_DET", "IS_SAYI", "IS_PUREADJ",
                             "IS_ORD", "IS_DUP", "CL_NONE"})

    def is_noun(self, word):
        return "CL_ISIM" in self.word_flags(word) and not self.verb_stem(word)
