#!/usr/bin/env python3
"""Builds the dictionary sources resources/dictionary/{turkish,bulgarian}.tsv and
resources/dictionary/info/*.rtf from open data:

  * Debian's FreeDict dictionaries generated from Wiktionary by WikDict (CC-BY-SA-3.0),
    pivoted through French, Italian, Polish and Swedish (pivot.py);
  * the Turkish WordNet package nlptoolkit-wordnet (ISC): lemma list with morphological
    flags, synonym sets and multi-word expressions; its news corpus for word frequency.

Steps: candidates by pivoting -> filters (part of speech, lemma, alphabet, support) ->
headwords by commonness -> numbered senses -> documents (possessive.py; the phrases
translated by hand in phrases.tsv) -> corrections.txt (last) -> sources, written sorted
so that a second run gives the same bytes.

Usage: lexicon.py [--out DIR] [--report FILE]
"""

import argparse
import difflib
import math
import os
import re
import sys
from collections import Counter, defaultdict

import corrections as corrections_mod
import frequency
import phrases
import pivot
import rtf
import turkish
import wordnet

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

TURKISH_COUNT = 7000
BULGARIAN_COUNT = 7286
MAX_SENSES = 4
MAX_PER_SENSE = 4

CYRILLIC = set("абвгдежзийклмнопрстуфхцчшщъьюяАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ")
BG_POS_NOTE = {"n": "същ.", "v": "гл.", "adj": "прил.", "adv": "нареч.", "pron": "мест.",
               "num": "числ.", "prep": "предл.", "conj": "съюз", "intj": "межд.", "part": "част."}
TR_POS_NOTE = {"n": "isim", "v": "fiil", "adj": "sıfat", "adv": "zarf", "pron": "zamir",
               "num": "sayı", "prep": "edat", "conj": "bağlaç", "intj": "ünlem"}


def fits(text, codec):
    try:
        return len(text.encode(codec)) <= 30
    except UnicodeEncodeError:
        return False


def is_bulgarian(text, pos):
    if not text or any(ch not in CYRILLIC and ch not in " -" for ch in text):
        return False
    if "  " in text or text.startswith(("-", " ")) or text.endswith(("-", " ")):
        return False
    if len(text.split(" ")) > 3 or not fits(text, "cp1251"):
        return False
    # Lower case unless a name; Wiktionary writes some common nouns capitalised.
    if text[0].isupper() and pos != "pn":
        return False
    if text[0].islower() and pos == "pn":
        return False
    return True


def is_turkish_translation(text, lex):
    words = text.split(" ")
    if len(words) > 3 or not fits(text, "cp1254"):
        return False
    if not all(turkish.is_turkish_word(w) for w in words):
        return False
    if len(words) == 1:
        return lex.is_lemma(text)
    return True


def sort_key(word):
    """Case and diacritics ignored, hyphens ignored at the first level."""
    base = turkish.lower(word)
    table = str.maketrans("çğıöşüâîû", "cgiosuaiu")
    first = base.translate(table).replace("-", "")
    return (first, base, word)


_LATIN = dict(zip("абвгдежзийклмнопрстуфхцчшщъьюя",
                  ["a", "b", "v", "g", "d", "e", "j", "z", "i", "y", "k", "l", "m", "n", "o",
                   "p", "r", "s", "t", "u", "f", "h", "ts", "ç", "ş", "şt", "ı", "", "yu", "ya"]))
_FOLD = str.maketrans("çğıöşüâîûjyh", "cgiosuaiuzih")


def cognates(t, b):
    """Loanwords both languages share (литография / litografya, пергамент / parşömen):
    the transliterated Bulgarian word and the Turkish word mostly agree."""
    if len(t) < 5:
        return False
    latin = "".join(_LATIN.get(ch, ch) for ch in b.lower()).translate(_FOLD)
    folded = turkish.lower(t).translate(_FOLD)
    return difflib.SequenceMatcher(None, latin, folded).ratio() >= 0.75


class Candidate:
    def __init__(self, word, pos, ev, cognate=False):
        self.word = word
        self.pos = pos
        self.ev = ev
        self.cognate = cognate

    @property
    def strength(self):
        return self.ev.strength() + (2 if self.cognate else 0)

    @property
    def sure(self):
        """Two pivots, or one aligned pivot and a shared loanword."""
        return len(self.ev.pivots) >= 2 or (self.cognate and bool(self.ev.aligned))


def accept(cands):
    """Keeps the candidates a headword can trust: two pivots, or one sense-aligned pivot
    other than Italian (whose Turkish dictionary carries misaligned rows) when nothing
    better exists; weak ones next to a much stronger one go."""
    good = [c for c in cands if c.sure]
    if not good:
        good = [c for c in cands if c.ev.aligned - {"ita"}]
        if len(good) > 3:  # a single pivot word spraying many senses: unreliable
            good = []
    if not good:
        return []
    best = max(c.strength for c in good)
    return [c for c in good if c.strength * 2 >= best or c.strength >= 5]


def turkish_pos_ok(t, pos, lex):
    """The pivot's part of speech must fit the Turkish word: verbs are infinitives and
    only infinitives are verbs; a word the lexicon knows only as adverb, conjunction or
    postposition is no noun."""
    if " " in t:
        return True
    is_verb = lex.verb_stem(t) is not None
    if (pos == "v") != is_verb:
        return False
    flags = lex.word_flags(t)
    if pos == "n" and flags and not flags & {"CL_ISIM", "IS_ADJ", "IS_OA", "IS_SAYI"}:
        return False
    return True


MONTHS_AND_DAYS = {"ocak", "şubat", "mart", "nisan", "mayıs", "haziran", "temmuz", "ağustos",
                   "eylül", "ekim", "kasım", "aralık", "pazartesi", "salı", "çarşamba",
                   "perşembe", "cuma", "cumartesi", "pazar", "ekvator"}
FEMININE_ONLY = {"бременна"}
PLURALIA_TANTUM = {"пари", "хора", "деца", "очила", "гащи", "ножици", "клещи", "мемоари"}


def bulgarian_pos_ok(b, pos, bulgarian_words):
    """Bulgarian verbs are cited in the first person singular: "-ам", "-ям", "-ем",
    "-им", or "-а"/"-я" (чета, пия); a form in "-а" next to the same form plus "м" is
    the third person (преувеличава beside преувеличавам)."""
    head = b.split(" ")[0]
    if pos == "n" and " " not in b and b not in PLURALIA_TANTUM:
        # A plural beside its singular: пеперуди beside пеперуда, столове beside стол.
        if b.endswith("и") and any(b[:-1] + e in bulgarian_words for e in ("а", "я", "")):
            return False
        if b.endswith(("ове", "еве")) and b[:-3] in bulgarian_words:
            return False
    if pos == "adj" and " " not in b and b not in FEMININE_ONLY and b.endswith(("а", "я", "о", "е", "и")) and \
            (b[:-1] in bulgarian_words or b[:-2] + "ен" in bulgarian_words or
             b[:-2] + "ър" in bulgarian_words or b[:-2] + "ък" in bulgarian_words):
        return False  # feminine, neuter or plural beside the masculine: жълта beside жълт
    if pos == "v":
        if not head.endswith(("м", "а", "я")):
            return False
        if head.endswith(("а", "я")) and head + "м" in bulgarian_words:
            return False
    return True


def group_senses(cands, wanted_pos=None):
    """Groups candidates into senses: two candidates share a sense when a pivot word's
    sense (same gloss) gives both. Senses ordered by their strongest candidate."""
    parent = list(range(len(cands)))

    def find(i):
        while parent[i] != i:
            parent[i] = parent[parent[i]]
            i = parent[i]
        return i

    by_gloss = defaultdict(list)
    for i, c in enumerate(cands):
        for g in c.ev.glosses:
            by_gloss[(c.pos,) + g].append(i)
    for members in by_gloss.values():
        for j in members[1:]:
            a, b = find(members[0]), find(j)
            if a != b:
                parent[max(a, b)] = min(a, b)
    groups = defaultdict(list)
    for i, c in enumerate(cands):
        groups[find(i)].append(c)
    senses = []
    for members in groups.values():
        members.sort(key=lambda c: (-c.strength, sort_key(c.word)))
        senses.append(members)
    senses.sort(key=lambda m: (-m[0].strength, -len(m), sort_key(m[0].word)))
    # A word appears once, in its strongest sense; "alman" goes beside "Alman".
    seen, out = set(), []
    capitals = {turkish.lower(c.word) for c in cands if c.word[:1].isupper()}
    for members in senses:
        words = []
        for c in members:
            if c.word[:1].islower() and c.word in capitals:
                continue
            if c.word not in seen:
                seen.add(c.word)
                words.append(c)
        if words:
            out.append(words[:MAX_PER_SENSE])
    return out[:MAX_SENSES]


def make_entry(senses, notes):
    """[(note, [words])] with a part-of-speech note (in the translation's language) when
    the senses differ in it."""
    poses = {s[0].pos for s in senses}
    entry = []
    for s in senses:
        note = notes.get(s[0].pos, "") if len(poses) > 1 else ""
        entry.append((note, [c.word for c in s]))
    # Senses with the same note merge when that keeps the entry short and no sense
    # carries more than the limit.
    merged = []
    for note, words in entry:
        if merged and len(senses) > 1 and merged[-1][0] == note and note and \
                len(merged[-1][1]) + len(words) <= 2:
            merged[-1] = (note, merged[-1][1] + words)
        else:
            merged.append((note, words))
    return merged


def format_entry(entry, roman=False):
    parts = []
    for i, (note, words) in enumerate(entry, 1):
        text = ", ".join(words)
        if note:
            text = f"[{note}] {text}"
        if len(entry) > 1:
            text = f"{i}. {text}"
        parts.append(text)
    return "\n".join(parts)


def corpus_frequencies():
    path = os.path.join(HERE, "node_modules", "nlptoolkit-corpus", "corpus.txt")
    counts = Counter()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            counts.update(w for w in re.findall(r"[a-zçğıöşüâîû]+", line.lower()))
    prefix = defaultdict(int)
    for w, n in counts.items():
        for k in range(3, min(len(w), 12) + 1):
            prefix[w[:k]] += n
    return counts, prefix


def turkish_frequency(word, lex, counts, prefix):
    w = turkish.lower(word)
    stem = lex.verb_stem(word)
    if stem:
        return prefix.get(stem, 0) if len(stem) >= 3 else counts.get(stem, 0) + counts.get(w, 0)
    n = counts.get(w, 0)
    if len(w) >= 4:
        n = max(n, prefix.get(w, 0) // 2)
    return n


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "resources", "dictionary"))
    ap.add_argument("--report", default=None)
    ap.add_argument("--scores", default=None, help="write every scored headword here")
    ap.add_argument("--corrections", nargs="*", default=corrections_mod.files_in(HERE))
    args = ap.parse_args()

    lex = turkish.Lexicon()
    wn = wordnet.WordNet()
    fixes = corrections_mod.load(args.corrections)
    pairs, tur_sources, bul_sources, tur_pos, bul_pos = pivot.load()
    counts, prefix = corpus_frequencies()
    tr_usage = frequency.Usage("tr", lex)
    bg_usage = frequency.Usage("bg")

    # Candidates in both directions, filtered.
    tr_cands = defaultdict(list)
    bg_cands = defaultdict(list)
    bulgarian_words = {b.split(" ")[0] for (_, b, _) in pairs}
    # Peoples and languages are capitalised in Turkish; some rows write them in lower case.
    # A lower-case row is taken as the capitalised word when most rows capitalise it
    # (alman -> Alman, but ay stays ay beside the name Ay).
    rows = Counter(t for (t, _, pos) in pairs if pos != "pn")
    named = {t for (t, b, pos) in pairs if b[:1].isupper() and pos == "pn"}  # Güneş - Слънце
    # Only peoples and their languages: a Bulgarian partner like германец, немски.
    people = {t for (t, b, _) in pairs if t[:1].isupper() and
              b.endswith(("ски", "ец", "анин", "янин", "ин", "ка"))}
    capitalised = {t for t in rows if t[:1].isupper() and t not in named and t in people and
                   turkish.lower(t) not in MONTHS_AND_DAYS and
                   rows[t] >= rows.get(turkish.lower(t), 0)}
    merged = defaultdict(lambda: None)
    for (t, b, pos), ev in sorted(pairs.items()):
        cap = turkish.capitalize(t)
        if t[:1].islower() and cap in capitalised:
            t = cap
        key = (t, b, pos)
        if merged[key] is None:
            merged[key] = ev
        else:
            merged[key] = pivot.merge(merged[key], ev)
    for (t, b, pos), ev in sorted(merged.items()):
        if not is_bulgarian(b, pos) or not bulgarian_pos_ok(b, pos, bulgarian_words):
            continue
        if not is_turkish_translation(t, lex) or not turkish_pos_ok(t, pos, lex):
            continue
        if pos == "pn" and not t[:1].isupper():
            continue
        if pos != "pn" and t[:1].isupper() and " " not in t and \
                not re.search(r"(ca|ce|ça|çe|lı|li|lu|lü)$", t) and not lex.word_flags(t):
            continue  # a capitalised common noun: a language, a people, a feast
        cognate = cognates(t, b)
        tr_cands[t].append(Candidate(b, pos, ev, cognate))
        bg_cands[b].append(Candidate(t, pos, ev, cognate))

    # Turkish headwords.
    tr_entries = {}
    tr_main_pos = {}
    tr_score = {}
    for t, cands in tr_cands.items():
        if " " in t or not fits(t, "cp1254") or not lex.is_lemma(t):
            continue
        good = accept(cands)
        if not good:
            continue
        senses = group_senses(good)
        tr_entries[t] = make_entry(senses, BG_POS_NOTE)
        tr_main_pos[t] = senses[0][0].pos
        freq = turkish_frequency(t, lex, counts, prefix)
        support = max(c.strength for c in good)
        # Headwords only one pivot supports come after all the others.
        sure = 100 if any(c.sure for c in good) else 0
        tr_score[t] = sure + 3 * len(tur_sources.get(t, ())) + math.log2(1 + freq) + support
        tr_score[t] += tr_usage.bonus(t)
    # Bulgarian headwords.
    bg_entries = {}
    bg_score = {}
    for b, cands in bg_cands.items():
        good = accept(cands)
        if not good:
            continue
        bg_entries[b] = make_entry(group_senses(good), TR_POS_NOTE)
        support = max(c.strength for c in good)
        sure = 100 if any(c.sure for c in good) else 0
        # No Bulgarian corpus: how often the Turkish translations occur stands in for it.
        freq = max(turkish_frequency(c.word, lex, counts, prefix) for c in good)
        support = max(c.ev.strength() for c in good)
        bg_score[b] = (sure + 2 * len(bul_sources.get(b, ())) + support + math.log2(1 + freq)
                       - 0.5 * (b.count(" "))) + bg_usage.bonus(b)

    tr_chosen = choose(tr_score, TURKISH_COUNT, fixes, "tr", 500)
    bg_chosen = choose(bg_score, BULGARIAN_COUNT, fixes, "bg", 400)

    tr_final = {t: tr_entries.get(t, []) for t in tr_chosen}
    bg_final = {b: bg_entries.get(b, []) for b in bg_chosen}

    # Documents for Turkish headwords.
    phrase_book = phrases.PhraseBook()
    # A WordNet synonym is kept when the pivots give it a Bulgarian translation in
    # common with the headword, which rules out synonyms of the headword's other senses.
    tr_bg = {}
    for t, cands in tr_cands.items():
        if " " not in t:
            tr_bg[t] = {c.word for c in accept(cands)}

    def known(t, syn):
        return bool(tr_bg.get(t, set()) & tr_bg.get(syn, set()))

    docs = {}
    for t in tr_chosen:
        docs[t] = rtf.document_parts(t, lex, wn, phrase_book, tr_main_pos.get(t, "n"), known)

    changed = corrections_mod.apply(fixes, tr_final, bg_final, docs)
    for d in docs.values():  # a correction may leave a phrase without its Bulgarian
        d["phrases"] = [p for p in d["phrases"] if p[1]]

    write_sources(args.out, tr_final, bg_final, docs)
    if args.scores:
        with open(args.scores, "w", encoding="utf-8") as f:
            for lang, sc, chosen in (("tr", tr_score, tr_chosen), ("bg", bg_score, bg_chosen)):
                ch = set(chosen)
                for w in sorted(sc, key=lambda w: (-sc[w], sort_key(w))):
                    f.write(f"{lang}\t{w}\t{sc[w]:.2f}\t{int(w in ch)}\n")
    if args.report:
        with open(args.report, "w", encoding="utf-8") as f:
            f.write(f"turkish {len(tr_final)} bulgarian {len(bg_final)} "
                    f"documents {sum(1 for d in docs.values() if rtf.has_content(d))} "
                    f"corrections changed {len(changed)} entries\n")
            for key in sorted(changed):
                f.write(f"{key[0]}\t{key[1]}\n")


def is_name(word):
    return word[:1].isupper() and not re.search(r"(ca|ce|ça|çe|lı|li|lu|lü)$", word)


def choose(scores, count, fixes, lang, max_names):
    """The headwords: those the corrections add, then the best scored, at most
    max_names of them names (capitalised)."""
    dropped = fixes.dropped_headwords(lang)
    added = [h for h in fixes.added_headwords(lang)]
    chosen = list(dict.fromkeys(added))
    names = sum(1 for w in chosen if is_name(w))
    ranked = sorted(scores, key=lambda w: (-scores[w], sort_key(w)))
    lower_case = {w for w in scores if w[:1].islower()}
    for w in ranked:
        if is_name(w) and turkish.lower(w) in lower_case:
            continue  # Ay, Güneş, Koç: the common noun is enough
        if len(chosen) >= count:
            break
        if w in dropped or w in chosen:
            continue
        if is_name(w):
            if names >= max_names:
                continue
            names += 1
        chosen.append(w)
    if len(chosen) != count:
        sys.exit(f"lexicon: only {len(chosen)} {lang} headwords, wanted {count}")
    return chosen


def escape(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def write_sources(out, tr_final, bg_final, docs):
    info_dir = os.path.join(out, "info")
    os.makedirs(info_dir, exist_ok=True)
    for name in os.listdir(info_dir):
        if name.endswith(".rtf"):
            os.remove(os.path.join(info_dir, name))
    used_names = set()
    lines = ["# Turkish headword<TAB>Bulgarian translation<TAB>optional document in info/",
             "# Generated by tools/lexicon (make lexicon); edit tools/lexicon/corrections*.txt.",
             '# "\\n" in a translation is a line break.']
    for t in sorted(tr_final, key=sort_key):
        text = format_entry(tr_final[t])
        line = f"{t}\t{escape(text)}"
        doc = docs.get(t)
        if doc is not None and rtf.has_content(doc):
            name = rtf.file_name(t, used_names)
            with open(os.path.join(info_dir, name), "w", encoding="ascii", newline="") as f:
                f.write(rtf.render(t, doc))
            line += f"\t{name}"
        lines.append(line)
    with open(os.path.join(out, "turkish.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    lines = ["# Bulgarian headword<TAB>Turkish translation",
             "# Generated by tools/lexicon (make lexicon); edit tools/lexicon/corrections*.txt.",
             '# "\\n" in a translation is a line break.']
    for b in sorted(bg_final, key=sort_key):
        lines.append(f"{b}\t{escape(format_entry(bg_final[b]))}")
    with open(os.path.join(out, "bulgarian.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
