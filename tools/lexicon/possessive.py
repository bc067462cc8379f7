"""The possessive (third person singular) form of a Turkish noun for the documents:
vowel harmony, buffer "s" after a vowel, final-consonant softening, and compounds.

The lemma flags of the WordNet's lexicon say where a noun is irregular (top ==> topu,
saat ==> saati, hak ==> hakkı, ağız ==> ağzı, su ==> suyu), but they are written for one
sense of a word and leave many softening nouns unmarked; the rules below and the table
of exceptions mend that."""

import re

from turkish import VOWELS, last_vowel, lower

# Nouns whose possessive neither the flags nor the rules get right, mostly because the
# flags describe a homonym: katil "murder" (katli) beside katil "murderer" (katili),
# koyun "bosom" (koynu) beside koyun "sheep" (koyunu), âdet "number" (adedi) beside
# âdet "custom" (âdeti).
EXCEPTIONS = {
    "âdet": "âdeti",
    "adet": "adedi",
    "başşehir": "başşehri",
    "kayın": "kayını",
    "katil": "katili",
    "kask": "kaskı",
    "koç": "koçu",
    "koyun": "koyunu",
    "sandviç": "sandviçi",
    "sarımsak": "sarımsağı",
    "şükür": "şükrü",
    "şurup": "şurubu",
    "tıp": "tıbbı",
    "yazık": "yazığı",
    "yoğurt": "yoğurdu",
    "sinagog": "sinagogu",
    "demagog": "demagoğu",
    # Loans the flags leave without their softening (taklit ==> taklidi, ızdırap ==>
    # ızdırabı), with the wrong harmony (suikast ==> suikastı, gayrimenkul ==>
    # gayrimenkulü) or with a softening they do not take (tedarik ==>
    # tedariki); kitabevi already ends in the possessive, as basımevi and cezaevi do.
    "taklit": "taklidi",
    "cellat": "celladı",
    "ızdırap": "ızdırabı",
    "başrahip": "başrahibi",
    "nasihat": "nasihati",
    "suikast": "suikastı",
    "tedarik": "tedariki",
    "teşvik": "teşviki",
    "gayrimenkul": "gayrimenkulü",
    "kitabevi": "kitabevi",
}

SOFTEN = {"p": "b", "ç": "c", "t": "d", "k": "ğ", "g": "ğ"}

# Endings whose final consonant softens whatever the flags say: the suffix -lık/-lik/
# -luk/-lük (annelik ==> anneliği), loanwords in -log, -skop and -ik (arkeolog ==>
# arkeoloğu, teleskop ==> teleskobu, metafizik ==> metafiziği), and words in -ç of more
# than one syllable (kireç ==> kireci).
SOFTENING_ENDINGS = re.compile(r"(l[ıiuü]k|log|skop|[^aeıioöuüâîû]ik|[aeıioöuüâîû].*ç)$")
# Arabic verbal nouns in te-/ta- ... -ik keep their k (tatbik ==> tatbiki, tebrik ==>
# tebriki), and so do -ik words after a long vowel written with a circumflex.
KEEPS_K = re.compile(r"^t[ae][^aeıioöuüâîû]{2}ik$")


def _high_vowel(last, front=False):
    table = {"a": "ı", "ı": "ı", "o": "u", "u": "u", "e": "i", "i": "i", "ö": "ü", "ü": "ü",
             "â": "ı", "î": "i", "û": "u"}
    v = table.get(last, "i")
    if front:
        v = {"ı": "i", "u": "ü"}.get(v, v)
    return v


def syllables(word):
    return sum(1 for ch in word if ch in VOWELS)


def simple(word, flags):
    """The possessive of a noun that is not a compound."""
    w = lower(word)
    if w in EXCEPTIONS:
        return word[:-len(w)] + EXCEPTIONS[w] if word == w else EXCEPTIONS[w]
    last = last_vowel(w)
    if last is None:
        return None
    suffix_vowel = _high_vowel(last, "IS_UU" in flags or "IS_UUU" in flags)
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
    elif stem[-1] in SOFTEN and syllables(w) > 1:
        if SOFTENING_ENDINGS.search(w) and not KEEPS_K.match(w):
            softens = True
        elif stem[-1] == "g":
            softens = False  # doping, miting, bumerang
        elif flags:
            # Listed nouns soften only with the flag: saat, millet, ahlak, hukuk.
            softens = "IS_SD" in flags or "IS_SDD" in flags
        else:
            softens = True
        # "ğ" never follows a consonant: arabesk ==> arabeski, römork ==> römorku.
        if softens and not (stem[-1] in "kg" and stem[-2] not in VOWELS):
            stem = stem[:-1] + SOFTEN[stem[-1]]
    elif stem[-1] in SOFTEN and stem[-1] != "g" and ("IS_SD" in flags or "IS_SDD" in flags) \
            and not (stem[-1] == "k" and stem[-2] not in VOWELS):
        stem = stem[:-1] + SOFTEN[stem[-1]]  # one syllable, flagged: kap ==> kabı, dert ==> derdi
    return stem + suffix_vowel


def _split(word, lex):
    """The last part of a compound (ayçiçeği -> "çiçeği", başşehir -> "şehir"): the
    longest ending that is itself a noun or the possessive of one, after a first part the
    lexicon knows. None when no split is found."""
    w = lower(word)
    for i in range(2, len(w) - 2):
        first, rest = w[:i], w[i:]
        if not lex.word_flags(first):
            continue
        if lex.is_noun(rest) and len(rest) >= 3:
            return first, rest
        for base in _bases(rest):
            if lex.is_noun(base) and simple(base, lex.word_flags(base)) == rest:
                return first, rest
    return None


def _bases(form):
    """The nouns whose possessive the form could be: çiçeği -> çiçek, sözü -> söz,
    dolabı -> dolap, kapısı -> kapı."""
    if len(form) < 3 or form[-1] not in "ıiuü":
        return []
    out = []
    if form[-2] == "s" and form[-3] in VOWELS:
        out.append(form[:-2])
    stem = form[:-1]
    out.append(stem)
    hard = {"b": "p", "c": "ç", "d": "t", "ğ": "k"}
    if stem[-1] in hard:
        out.append(stem[:-1] + hard[stem[-1]])
    return out


def possessive(word, lex):
    """The possessive form, or None for a word that has none (phrases, names)."""
    if " " in word or "-" in word:
        return None
    flags = lex.word_flags(word)
    w = lower(word)
    if w not in EXCEPTIONS and "IS_BILEŞ" in flags:
        parts = _split(word, lex)
        if parts:
            first, rest = parts
            if not lex.is_noun(rest) or any(b != rest and lex.is_noun(b) and
                                             simple(b, lex.word_flags(b)) == rest
                                             for b in _bases(rest)):
                return word  # already ends in the possessive: ayçiçeği, havaalanı
            last = simple(rest, lex.word_flags(rest))
            return word[:len(first)] + last if last else None
    return simple(word, flags)
