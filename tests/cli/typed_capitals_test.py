#!/usr/bin/env python3
"""tarvelo-cli lookup finds headwords typed as people type them: all in capitals, with a
capital first letter, without a circumflex. Usage: typed_capitals_test.py CLI TURKISH.tsv BULGARIAN.tsv"""
import random
import subprocess
import sys

CLI, TURKISH, BULGARIAN = sys.argv[1:4]
SAMPLE = 150
SEED = 28  # a fixed sample, the same at every run


def headwords(path):
    with open(path, encoding="utf-8") as f:
        return [line.split("\t", 1)[0] for line in f if line.strip() and not line.startswith("#")]


def lower(word, turkish):
    return (word.replace("I", "ı").replace("İ", "i") if turkish else word).lower()


def upper(word, turkish):
    return (word.replace("i", "İ").replace("ı", "I") if turkish else word).upper()


def plain(word):
    return word.translate(str.maketrans("âîûÂÎÛ", "aiuAIU"))


def lookup(direction, typed):
    r = subprocess.run([CLI, "lookup", direction, typed], capture_output=True, text=True)
    return r.returncode, r.stdout.split("\n", 1)[0]


failures = []


def expect(direction, typed, wanted, also=()):
    """The box turns the found colour and shows `wanted` (or one of `also`)."""
    status, shown = lookup(direction, typed)
    if status != 0 or (shown != wanted and shown not in also):
        failures.append(f"{direction} {typed!r}: exit {status}, shows {shown!r}, wanted {wanted!r}")


for direction, path in (("tr", TURKISH), ("bg", BULGARIAN)):
    turkish = direction == "tr"
    words = headwords(path)
    small = [w for w in words if w == lower(w, turkish) and w.strip()]
    # Headwords that differ only in capitals (mısır, Mısır) are both right for MISIR.
    same_letters = {}
    for w in words:
        same_letters.setdefault(lower(w, turkish), []).append(w)
    for word in random.Random(SEED).sample(small, SAMPLE):
        twins = same_letters[word]
        expect(direction, upper(word, turkish), word, twins)
        expect(direction, upper(word[0], turkish) + word[1:], word, twins)
    if turkish:
        present = set(words)
        for word in words:
            if plain(word) != word:
                # A twin spelt without the circumflex (hal beside hâl) is found as typed.
                expect(direction, plain(word), word, [plain(word)] if plain(word) in present else [])

for direction, typed, wanted in (("tr", "ILIK", "ılık"), ("tr", "SIK", "sık"), ("tr", "KAPI", "kapı"),
                                 ("tr", "SINIR", "sınır"), ("bg", "ХЛЯБ", "хляб"), ("tr", "İYİ", "iyi"),
                                 ("tr", "KİTAP", "kitap"), ("tr", "Çocuk", "çocuk"), ("bg", "Хляб", "хляб"),
                                 ("tr", "kağıt", "kâğıt"), ("tr", "milli", "millî"), ("tr", "hikaye", "hikâye")):
    expect(direction, typed, wanted)

for f in failures:
    print("FAIL", f)
sys.exit(1 if failures else 0)
