"""Turkish word rules the pipeline needs: case folding, the lemma list of the Turkish
WordNet package, and the possessive (third person singular) form of a noun."""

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


def _last_vowel(word):
    for ch in reversed(word):
        if ch in VOWELS:
            return ch
    return None


def _high_vowel(last, front_override=False):
    table = {"a": "ı", "ı": "ı", "o": "u", "u": "u", "e": "i", "i": "i", "ö": "ü", "ü": "ü",
             "â": "ı", "î": "i", "û": "u"}
    v = table.get(last, "i")
    if front_override:
        v = {"ı": "i", "u": "ü"}.get(v, v)
    return v


SOFTEN = {"p": "b", "ç": "c", "t": "d", "k": "ğ"}


def syllables(word):
    return sum(1 for ch in word if ch in VOWELS)


def possessive(word, flags):
    """Third person singular possessive: vowel harmony, buffer "s" after a vowel, and
    final-consonant softening of words of more than one syllable. The lemma flags of the
    WordNet's lexicon overrule the rules where a noun is an exception (top ==> topu,
    saat ==> saati, hak ==> hakkı, ağız ==> ağzı, su ==> suyu)."""
    w = lower(word)
    if " " in w or "-" in w:
        return None
    last = _last_vowel(w)
    if last is None:
        return None
    front = "IS_UU" in flags or "IS_UUU" in flags
    suffix_vowel = _high_vowel(last, front)
    if w[-1] in VOWELS:
        if "IS_SU" in flags and w.endswith("su"):
            return word + "yu"
        return word + "s" + suffix_vowel
    stem = word
    if "IS_ST" in flags and "IS_STT" not in flags:  # IS_STT: doubled only before "et-"
        return stem + stem[-1] + suffix_vowel
    if "IS_UD" in flags:
        # Drop the vowel of the last syllable: ağız -> ağz-, burun -> burn-.
        m = re.match(r"^(.*)([" + VOWELS + r"])([^" + VOWELS + r"])$", stem)
        if m:
            stem = m.group(1) + m.group(3)
    if "IS_KG" in flags and stem.endswith("nk"):
        stem = stem[:-1] + "g"
    elif stem[-1] in SOFTEN:
        rule_softens = syllables(w) > 1
        if "IS_SD" in flags or "IS_SDD" in flags:
            rule_softens = True
        elif flags:
            rule_softens = False  # listed without the softening flag: saat, top, millet
        if rule_softens:
            stem = stem[:-1] + SOFTEN[stem[-1]]
    return stem + suffix_vowel
