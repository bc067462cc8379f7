"""Checks the lemmatiser of the frequency lists: `python3 -m unittest test_frequency` in
tools/lexicon (needs the Turkish WordNet of `make lexicon` and hunspell-bg)."""

import os
import unittest

import frequency
import turkish


@unittest.skipUnless(os.path.isdir(turkish.WORDNET_DIR), "run make lexicon first")
class TurkishLemmaTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.lex = turkish.Lexicon()
        cls.counts = dict(frequency.read_list("tr"))

    def test_forms(self):
        cases = {
            # verb forms, with the stem vowel dropped before -Iyor and t softened to d
            "gidiyorum": "gitmek", "hatırlıyor": "hatırlamak", "bekliyorum": "beklemek",
            "ederim": "etmek", "geldi": "gelmek", "bak": "bakmak", "görüşürüz": "görüşmek",
            # inflected forms the WordNet lists as words of their own
            "oldu": "olmak", "günü": "gün", "çocuklar": "çocuk", "eve": "ev",
            # nouns with softening, vowel drop and doubling
            "kitabı": "kitap", "kalbi": "kalp", "aklı": "akıl", "fikri": "fikir", "hakkı": "hak",
            # listed words that merely look inflected
            "yardım": "yardım", "hadi": "hadi", "peki": "peki", "işte": "işte",
            # pronouns from the table
            "bana": "ben", "onu": "o", "bunlar": "bu",
            # a split only counts when its stem is in use
            "yolun": "yol",
        }
        got = {form: frequency.turkish_lemma(form, self.lex, self.counts) for form in cases}
        self.assertEqual(got, cases)

    def test_foreign_spellings_have_no_lemma(self):
        for form in ("wow", "queen", "x-ray"):
            self.assertIsNone(frequency.turkish_lemma(form, self.lex, self.counts), form)


class BulgarianLemmaTest(unittest.TestCase):
    def test_forms(self):
        cases = {
            "книгата": "книга", "хляба": "хляб", "идва": "идвам",
            # hunspell offers a verb first; the stem in use wins
            "големи": "голям", "сили": "сила", "направи": "направя",
            # closed-class and irregular forms from the table
            "моята": "мой", "ми": "аз", "казах": "кажа", "ръцете": "ръка",
        }
        counts = dict(frequency.read_list("bg"))
        self.assertEqual(frequency.bulgarian_lemmas(list(cases), counts), cases)


class UsageTest(unittest.TestCase):
    """How often a headword outside the top lemmas is used decides which words make
    room for new ones, so a word the lemmatiser counts elsewhere must still count."""

    def test_used(self):
        tr = frequency.Usage("tr", ranked=[("o", 9000), ("gitmek", 500)],
                             forms={"onlar": 4000, "özledim": 300, "özlemiş": 50,
                                    "özlü": 7, "gitti": 400})
        bg = frequency.Usage("bg", ranked=[("спирка", 900)],
                             forms={"възможно": 800, "пътувах": 60, "пътува": 40,
                                    "автобусна": 5})
        cases = [
            (tr, "gitmek", 500),     # the lemma's own count
            (tr, "onlar", 4000),     # a form the rules count for "o"
            (tr, "özlemek", 350),    # a verb by its stem's forms; özlü is another word
            (tr, "Onlar", 0),        # names keep their lemma count only
            (tr, "rektum", 0),       # unknown: never used
            (bg, "възможно", 800),
            (bg, "пътувам", 100),
            (bg, "автобусна спирка", 0),  # a phrase by its own count, not its words'
        ]
        for usage, word, want in cases:
            self.assertEqual(usage.used(word), want, word)
        # used words rank above unused ones however many sources know the latter
        self.assertGreater(tr.bonus("özlemek"), tr.bonus("rektum") + 100)


if __name__ == "__main__":
    unittest.main()
