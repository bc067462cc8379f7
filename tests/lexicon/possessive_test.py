"""The possessive form the documents show, and which phrases a document takes. Runs
without the pipeline's downloaded data: the lexicon is a small fixture of lemma flags
as the WordNet's lexicon writes them."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "lexicon"))

import phrases  # noqa: E402
import possessive  # noqa: E402

# Lemma flags of the WordNet's lexicon for the words below, including its gaps (no
# softening flag on yazık or teleskop) and the flags of homonyms (katil "murder").
FLAGS = {
    "ev": "CL_ISIM", "kapı": "CL_ISIM", "su": "CL_ISIM IS_SU", "saat": "CL_ISIM IS_UU",
    "top": "CL_ISIM", "hak": "CL_ISIM IS_ST", "ağız": "CL_ISIM IS_UD", "kitap": "CL_ISIM IS_SD",
    "dert": "CL_ISIM IS_SD", "kalp": "CL_ISIM IS_SD IS_UU", "renk": "CL_ISIM IS_KG IS_SD",
    "hukuk": "CL_ISIM", "ahlak": "CL_ISIM", "tatbik": "CL_ISIM", "miting": "CL_ISIM",
    "annelik": "CL_ISIM", "sonsuzluk": "CL_ISIM", "yazık": "CL_ISIM", "sarımsak": "CL_ISIM",
    "şurup": "CL_ISIM", "yoğurt": "CL_ISIM", "kireç": "CL_ISIM", "solungaç": "CL_ISIM",
    "arkeolog": "CL_ISIM IS_SD", "teleskop": "CL_ISIM", "metafizik": "CL_ISIM",
    "arabesk": "CL_ISIM", "kask": "CL_ISIM IS_SD", "tıp": "CL_ISIM IS_SD IS_ST",
    "koç": "CL_FIIL CL_ISIM IS_SD", "şükür": "CL_ISIM IS_OA", "katil": "CL_ISIM IS_ADJ IS_UD",
    "koyun": "CL_ISIM IS_UD", "kayın": "CL_ISIM IS_OA IS_UD", "âdet": "CL_ISIM IS_SD IS_SDD",
    "başşehir": "CL_ISIM",
    # Compounds and their parts.
    "ay": "CL_ISIM", "çiçek": "CL_ISIM IS_SD", "ayçiçeği": "CL_ISIM IS_BILEŞ IS_B_SD",
    "ata": "CL_ISIM", "söz": "CL_ISIM", "atasözü": "CL_ISIM IS_BILEŞ",
    "buz": "CL_ISIM", "dolap": "CL_ISIM IS_SD", "buzdolabı": "CL_ISIM IS_BILEŞ IS_B_SD",
    "hava": "CL_ISIM", "alan": "CL_ISIM", "havaalanı": "CL_ISIM IS_BILEŞ",
    "yarı": "CL_ISIM IS_ADJ", "çap": "CL_ISIM", "yarıçap": "CL_ISIM IS_BILEŞ",
    "yarım": "CL_ISIM IS_ADJ", "kür": "CL_ISIM", "küre": "CL_ISIM", "yarımküre": "CL_ISIM IS_BILEŞ",
}


class Lexicon:
    def __init__(self, flags):
        self.flags = {w: set(f.split()) for w, f in flags.items()}

    def word_flags(self, word):
        return self.flags.get(word, set())

    def is_noun(self, word):
        return "CL_ISIM" in self.word_flags(word)


class PossessiveTest(unittest.TestCase):
    def check(self, cases):
        lex = Lexicon(FLAGS)
        for word, expected in cases:
            with self.subTest(word=word):
                self.assertEqual(possessive.possessive(word, lex), expected)

    def test_regular_nouns_and_the_flags_of_the_lexicon(self):
        self.check([
            ("ev", "evi"), ("kapı", "kapısı"), ("su", "suyu"), ("saat", "saati"), ("top", "topu"),
            ("hak", "hakkı"), ("ağız", "ağzı"), ("kitap", "kitabı"), ("dert", "derdi"),
            ("kalp", "kalbi"), ("renk", "rengi"),
            # Listed without the softening flag: the k stays.
            ("hukuk", "hukuku"), ("ahlak", "ahlakı"), ("miting", "mitingi"),
            ("kelime grubu", None), ("el-ele", None),
        ])

    def test_endings_that_soften_whatever_the_flags_say(self):
        self.check([
            ("annelik", "anneliği"), ("sonsuzluk", "sonsuzluğu"),  # -lık/-lik/-luk/-lük
            ("arkeolog", "arkeoloğu"), ("teleskop", "teleskobu"), ("metafizik", "metafiziği"),
            ("kireç", "kireci"), ("solungaç", "solungacı"),
            ("tatbik", "tatbiki"),  # an Arabic verbal noun keeps its k
            ("arabesk", "arabeski"), ("kask", "kaskı"),  # no ğ after a consonant
        ])

    def test_exceptions(self):
        self.check([
            ("tıp", "tıbbı"), ("koç", "koçu"), ("sarımsak", "sarımsağı"), ("yazık", "yazığı"),
            ("şurup", "şurubu"), ("yoğurt", "yoğurdu"), ("şükür", "şükrü"),
            ("başşehir", "başşehri"), ("katil", "katili"), ("koyun", "koyunu"),
            ("kayın", "kayını"), ("âdet", "âdeti"),
            ("taklit", "taklidi"), ("ızdırap", "ızdırabı"), ("başrahip", "başrahibi"), ("suikast", "suikastı"),
            ("nasihat", "nasihati"), ("gayrimenkul", "gayrimenkulü"),
            ("tedarik", "tedariki"), ("teşvik", "teşviki"), ("kitabevi", "kitabevi"),
        ])

    def test_compounds(self):
        self.check([
            # Already ending in the possessive of their last part: no second one.
            ("ayçiçeği", "ayçiçeği"), ("atasözü", "atasözü"), ("buzdolabı", "buzdolabı"),
            ("havaalanı", "havaalanı"),
            # Otherwise the last part decides: çap ==> çapı, not a softened *yarıçabı.
            ("yarıçap", "yarıçapı"), ("yarımküre", "yarımküresi"),
        ])


class PhraseTest(unittest.TestCase):
    def test_a_phrase_goes_to_the_headword_of_its_own_case(self):
        cases = [
            ("mısır", ["mısır", "mısırı"], "mısır unu", True),
            ("Mısır", ["Mısır"], "mısır unu", False),
            ("Arabistan", ["Arabistan"], "Suudi Arabistan", True),
            ("lale", ["lale", "lalesi"], "İstanbul lalesi", True),
            ("İstanbul", ["İstanbul"], "İstanbul lalesi", True),
            ("dönmek", ["dönmek"], "geri dönmek", True),
            ("geri", ["geri"], "geri dönmek", True),
            ("Geir", ["Geir"], "geri dönmek", False),  # mended spelling: no word matches
        ]
        for headword, forms, written, expected in cases:
            with self.subTest(headword=headword, phrase=written):
                self.assertEqual(phrases.belongs(headword, forms, written), expected)

    def test_the_table_is_well_formed(self):
        book = phrases.PhraseBook()
        self.assertGreater(len(book.by_literal), 0)
        cyrillic = set("абвгдежзийклмнопрстуфхцчшщъьюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ")
        for literal, (written, bulgarian) in book.by_literal.items():
            with self.subTest(phrase=written):
                written.encode("cp1254")
                bulgarian.encode("cp1251")
                self.assertEqual(literal, literal.replace("İ", "i").replace("I", "ı").lower())
                self.assertTrue(any(ch in cyrillic for ch in bulgarian))
                self.assertFalse(any("a" <= ch.lower() <= "z" for ch in bulgarian))


if __name__ == "__main__":
    unittest.main()
