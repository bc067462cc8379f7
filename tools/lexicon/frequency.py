"""How often people use a word: the subtitle frequency lists in data/ (word forms,
most frequent first) turned into lemmas, so that "gidiyorum" counts for "gitmek" and
"книгата" for "книга".

Bulgarian forms are lemmatised by hunspell with Debian's hunspell-bg affix rules; Turkish
forms by suffix rules over the Turkish WordNet's lemma list (turkish.Lexicon), since
hunspell-tr cuts stems too eagerly (yardım -> yar, karar -> kar). Pronouns and other
closed-class words, whose forms no rule derives (bana -> ben, моята -> мой), come from
the tables below.
"""

import bisect
import itertools
import math
import os
import re
import subprocess
from collections import Counter

import turkish

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")


def read_list(lang):
    """[(form, count)] from data/LANG_50k.txt, most frequent first."""
    out = []
    with open(os.path.join(DATA, f"{lang}_50k.txt"), encoding="utf-8") as f:
        for line in f:
            parts = line.split()
            if len(parts) == 2 and parts[1].isdigit():
                out.append((turkish.lower(parts[0]) if lang == "tr" else parts[0].lower(),
                            int(parts[1])))
    return out


# ---------------------------------------------------------------- Turkish

def _forms(table):
    return {form: lemma for lemma, forms in table.items() for form in forms.split()}


TR_FORMS = _forms({
    "ben": "ben beni bana benim benden bende benimle bence",
    "sen": "sen seni sana senin senden sende seninle sence",
    "o": "o onu ona onun ondan onda onunla onlar onları onlara onların onlardan onlarla",
    "biz": "biz bizi bize bizim bizden bizde bizimle",
    "siz": "siz sizi size sizin sizden sizde sizinle",
    "bu": "bu bunu buna bunun bundan bunda bununla bunlar bunları bunlara bunların bunlardan",
    "şu": "şu şunu şuna şunun şundan şunda şunlar şunları",
    "ne": "ne neyi neye neyin neler neleri nesi",
    "kim": "kim kimi kime kimin kimden kimse kimler",
    "kendi": "kendi kendini kendine kendim kendimi kendime kendin kendinden kendisi "
             "kendisini kendisine kendileri kendimizi kendinizi",
    "demek": "diyor diyorum diyorsun diyorlar diyordu diyordum diyorsunuz diyoruz diyen "
             "diye dedi dedim dedin dediğim dediğin dedik dediler",
    "yemek": "yiyor yiyorum yiyecek yiyelim yiyip",
    "etmek": "eder ederim ederiz ederler edersen edersin edersiniz ediyor ediyorum ediyorsun "
             "ediyoruz ediyorsunuz ediyorlar edin edip edecek edeceğim edeceğiz edeceksin "
             "edelim edeyim edebilir edebilirim edebilirsin edemem edemez etti ettim ettin "
             "ettik ettiniz ettiler ettiğim ettiğin ettiğini etme etmem etmek etmeyin etmiş",
    "burada": "burada burası buraya buradan burda",
    "orada": "orada orası oraya oradan orda",
    "şurada": "şurada şurası şuraya",
    "nerede": "nerede nereye nereden nerde neresi",
})

_VERB_SUFFIX = re.compile(
    r"^(?:[ıiuü]?yor|y?[ae]cak|y?[ae]cek|y?[ae]cağ|y?[ae]ceğ|[dt][ıiuü]|m[ıiuü]ş|"
    r"[aeıiuü]?r|m[ae]|m[ıiuü]|s[ıiuü]n|y?[ae]l[ıi]m|y?[ıiuü]n|y?[ae]bil|m[ae]l[ıi]|"
    r"ken|y?[ıiuü]p|y?[ae]r[ae]k|m[ae]k|y?[ae]n|s[ae]|[dt][ıiuü][kğ]|y?[ae]|"
    r"[ıiuü]l|[ıiuü]ş|t|y?[ıiuü]nc[ae]|m[ae]d[ae]n|s[ıiuü]nl[ae]r)")
_NOUN_SUFFIX = re.compile(
    r"^(?:l[ae]r)?"
    r"(?:[ıiuü]?m|[ıiuü]?n|s?[ıiuü]|[ıiuü]?m[ıiuü]z|[ıiuü]?n[ıiuü]z|l[ae]r[ıi])?"
    r"(?:[yn]?[ıiuü]|[yn]?[ae]|n?[dt][ae]|n?[dt][ae]n|n?[ıiuü]n|y?l[ae]|[cç][ae]|"
    r"n?[dt][ae]ki)?"
    r"(?:ki)?"
    r"(?:[dt][ıiuü]r|y?[ıiuü]m|s[ıiuü]n|y?[ıiuü]z|s[ıiuü]n[ıiuü]z|y?d[ıiuü]|m[ıiuü]|l[ae]r)?$")
_NOUN_UNSOFTEN = {"b": "p", "c": "ç", "d": "t", "ğ": "k", "g": "k"}


def _turkish_noun(lex, stem):
    """A listed word other than a bare verb stem (the list flags some everyday words
    only as names: hızlı)."""
    flags = lex.flags.get(stem)
    if not flags or not flags & NOMINAL or stem in lex.misspelled:
        return False
    return not (re.search(r"(lar|ler)$", stem) and stem[:-3] in lex.flags)


CLOSED_CLASS = {"IS_ADVERB", "IS_INTERJ", "IS_CONJ", "IS_POSTP", "IS_ZM", "IS_DET",
                "IS_SAYI", "IS_ORD", "CL_NONE"}


NOMINAL = CLOSED_CLASS | {"CL_ISIM", "IS_ADJ", "IS_OA", "IS_PUREADJ", "IS_DUP"}
VERB_ENDINGS = ("yor", "acak", "ecek", "abilir", "ebilir", "mış", "miş", "muş", "müş",
                "dı", "di", "du", "dü", "tı", "ti", "tu", "tü", "ur", "ür", "ır", "ir")


def _infinitive(stem):
    return stem + ("mak" if (turkish.last_vowel(stem) or "e") in "aıou" else "mek")


def _turkish_analyses(form, lex):
    """(verb stem or None, noun stem or None): the longest split of the form into a listed
    verb stem and verb suffixes, and into a listed noun and noun suffixes."""
    verb = noun = None
    for n in range(len(form) - 1, 1, -1):
        p, rest = form[:n], form[n:]
        if verb is None:
            stems = [p]
            if rest.startswith(("ıyor", "iyor", "uyor", "üyor")):
                stems += [p + "a", p + "e"]  # hatırl-ıyor, bekl-iyor: the stem vowel drops
            if p[-1] == "d" and rest[:1] in turkish.VOWELS:
                stems.append(p[:-1] + "t")  # gid-iyor, ed-er
            for v in stems:
                if lex.verb_stem(_infinitive(v)) and _VERB_SUFFIX.match(rest):
                    verb = v
                    break
        if noun is None and _NOUN_SUFFIX.match(rest):
            stems = [p, p[:-1] + _NOUN_UNSOFTEN.get(p[-1], p[-1])]
            if len(p) >= 3 and p[-1] == p[-2]:
                stems.append(p[:-1])  # hakk-ı, sırr-ı
            if len(p) >= 3 and p[-1] not in turkish.VOWELS and p[-2] not in turkish.VOWELS:
                stems += [p[:-1] + v + p[-1] for v in "ıiuü"]  # akl-ı, fikr-i, oğl-u
            for s in stems:
                if len(s) >= 2 and _turkish_noun(lex, s) and (
                        s == p or s[:-1] == p[:-1] or lex.flags[s] & {"IS_UD", "IS_ST"}):
                    noun = s
                    break
    return verb, noun


def turkish_lemma(form, lex, counts):
    """The dictionary form of a Turkish word form, or None; a noun stem found by a split
    is looked up again, since the list also holds inflected forms (oldu-n)."""
    lemma = _turkish_lemma(form, lex, counts)
    if lemma and lemma != form and not lex.verb_stem(lemma):
        return turkish_lemma(lemma, lex, counts) or lemma
    return lemma


def _turkish_lemma(form, lex, counts):
    """The dictionary form of a Turkish word form, or None. The WordNet's list also
    holds inflected forms (oldu, günü, çocuklar): a listed form counts for its noun when
    the bare noun is used at least as often, and for its verb when it ends like a verb
    form, unless it is a closed-class word (hadi, işte, peki)."""
    if form in TR_FORMS:
        return TR_FORMS[form]
    if not turkish.is_turkish_word(form) or "-" in form:
        return None
    flags = lex.flags.get(form, set())
    if lex.verb_stem(form):
        return form
    listed = _turkish_noun(lex, form)
    if listed and flags & CLOSED_CLASS:
        return form
    verb, noun = _turkish_analyses(form, lex)
    # A split counts only when its stem is itself in use: aynı is not ayn-ı.
    seen = counts.get(form, 0) / 50
    if noun and counts.get(noun, 0) < seen:
        noun = None
    if verb and max(counts.get(verb, 0), counts.get(_infinitive(verb), 0)) < seen:
        verb = None
    if "CL_FIIL" in flags and not listed:
        if noun and counts.get(noun, 0) > counts.get(form, 0):
            return noun  # yol-un, not yolunmak
        return _infinitive(form)  # gel, bak, bekle
    if listed:
        if noun and counts.get(noun, 0) >= counts.get(form, 0) / 5:
            return noun
        if verb and form.endswith(VERB_ENDINGS):
            return _infinitive(verb)
        return form
    if verb and noun:
        return _infinitive(verb) if counts.get(verb, 0) > counts.get(noun, 0) else noun
    if verb or noun:
        return _infinitive(verb) if verb else noun
    return None


# ---------------------------------------------------------------- Bulgarian

BG_FORMS = _forms({
    "аз": "аз ме ми мен мене",
    "ти": "ти те теб тебе",
    "той": "той го му него",
    "тя": "тя я й нея",
    "ние": "ние ни нас",
    "вие": "вие ви вас",
    "те": "те ги им тях",
    "мой": "мой моя моят моята мое моето мои моите",
    "твой": "твой твоя твоят твоята твое твоето твои твоите",
    "свой": "свой своя своят своята свое своето свои своите",
    "негов": "негов неговия неговият негова неговата негово неговото негови неговите",
    "неин": "неин нейния нейният нейна нейната нейно нейното нейни нейните",
    "наш": "наш нашия нашият наша нашата наше нашето наши нашите",
    "ваш": "ваш вашия вашият ваша вашата ваше вашето ваши вашите",
    "техен": "техен техния техният тяхна тяхната тяхно тяхното техни техните",
    "този": "този тази тези",
    "онзи": "онзи онази онова онези",
    "един": "един една едно едни",
    "някой": "някой някоя някое някои",
    "никой": "никой никоя никое никои",
    "всеки": "всеки всяка всяко",
    "друг": "друг друга друго други другия другият другата другото другите",
    "съм": "съм си е сме сте са бях беше бяхме бяхте бяха бил била било били",
    "бъда": "бъда бъдеш бъде бъдем бъдете бъдат",
    "какъв": "какъв каква какви",
    "такъв": "такъв такава такова такива",
    "сам": "сам сама само сами",
    "трябва": "трябва трябваше",
    "може": "може",
    "малко": "малко",
    "много": "много",
    "просто": "просто",
    "точно": "точно",
    "също": "също",
    "преди": "преди",
    "дали": "дали",
    "хора": "хора хората",
    "пари": "пари парите",
    "деца": "деца децата",
    "ще": "ще щеше щях щяхме щяха",
    "мога": "мога можеш може можем можете могат можеше можех могъл могла могли можах можа",
    "видя": "видя видях видим видиш видите види видял видяла видели видяхте виж вижте",
    "кажа": "кажа казах каза кажеш каже кажи кажете казал казала казали",
    "дойда": "дойда дойде дойдеш дойдох дошъл дошла дошли дойдат дойдете",
    "отида": "отида отиде отидем отидеш отидох отидете отишъл",
    "взема": "взема взе вземи вземем вземеш вземе вземете взех взел взела взели",
    "умра": "умра умре умреш умря умрял умрели",
    "изляза": "изляза излезе излезем излязох излез",
    "вляза": "вляза влезе влез влезем влязох",
    "остана": "остана остане останем останеш останах",
    "държа": "държа държиш държи дръж",
    "бъда": "бъда бъди бъдеш бъдат бъдем бъдете бъде",
    "който": "който която което които кои",
    "кой": "кой коя кое",
    "някакъв": "някакъв някаква някакво някакви",
    "никакъв": "никакъв никаква никакво никакви",
    "гръб": "гръб гърба гърбът",
    "стоя": "стоя стой",
    "трябва": "трябва трябваше",
    "ръка": "ръка ръката ръце ръцете",
    "око": "око окото очи очите",
    "крак": "крак крака краката",
    "място": "място мястото места",
    "време": "време времето",
    "име": "име името имена",
    "път": "път пътя пътят пъти",
    "тяло": "тяло тялото",
    "край": "край края краят",
    "дете": "дете детето",
    "ден": "ден деня денят дни дните",
    "кръв": "кръв кръвта",
    "номер": "номер номера номерът",
    "проблем": "проблем проблема проблемът проблеми",
    "мъж": "мъж мъжа мъжът мъже мъжете",
    "два": "два две двете двама двамата",
    "милион": "милион милиона",
    "дама": "дама дами",
    "досега": "досега",
    "бива": "бива",
    "три": "три",
    "доста": "доста",
    "хиляда": "хиляда хиляди хилядите",
    "уста": "уста устата",
    "би": "би",
})


def bulgarian_lemmas(forms, counts):
    """{form: lemma} for the given forms, by hunspell's stems with the bg_BG rules: the
    form itself when it is a stem, else the stem that is itself the most frequent form
    (големи gives големя and голям; направи gives направя and направа)."""
    todo = [f for f in forms if f not in BG_FORMS]
    out = {f: BG_FORMS[f] for f in forms if f in BG_FORMS}
    run = subprocess.run(["hunspell", "-d", "bg_BG", "-s", "-i", "utf-8"],
                         input="\n".join(todo) + "\n", capture_output=True, text=True,
                         check=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
    stems = {}
    for block in run.stdout.split("\n\n"):
        for line in block.strip().split("\n"):
            parts = line.split()
            if len(parts) == 2:
                stems.setdefault(parts[0], []).append(parts[1])
    for f in todo:
        s = stems.get(f)
        if s:
            out[f] = f if f in s else max(s, key=lambda x: counts.get(x, 0))
    return out


def is_bulgarian_word(form):
    return bool(form) and all("а" <= ch <= "я" or ch in "ѝ-" for ch in form)


# ---------------------------------------------------------------- ranking

def ranked_lemmas(lang, lex=None, forms=20000):
    """[(lemma, count)] by summed count of their forms, most frequent first, from the
    first `forms` forms of the list."""
    rows = read_list(lang)[:forms]
    counts = Counter()
    if lang == "tr":
        all_counts = dict(rows)
        for form, n in rows:
            lemma = turkish_lemma(form, lex, all_counts)
            if lemma:
                counts[lemma] += n
    else:
        words = [f for f, _ in rows if is_bulgarian_word(f)]
        lemmas = bulgarian_lemmas(words, dict(read_list(lang)))
        for form, n in rows:
            if form in lemmas:
                counts[lemmas[form]] += n
    return sorted(counts.items(), key=lambda kv: (-kv[1], kv[0]))


TOP = 3000
COMMON = 200  # summed count of a lemma's forms in the lists


def excluded(lang):
    """Frequent lemmas no dictionary lists as headwords: names of people, foreign words,
    interjections of film dialogue, forms the rules mistake for lemmas."""
    path = os.path.join(DATA, f"not-headwords-{lang}.txt")
    if not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        return {w for line in f for w in line.split("#")[0].split()}


class Usage:
    """Lemma counts of one language: `wanted` holds the lemmas among the TOP most
    frequent that a dictionary lists."""

    def __init__(self, lang, lex=None, ranked=None, forms=None):
        """ranked: [(lemma, count)] most frequent first, forms: {form: count}; both
        read from data/ when not given."""
        self.lang = lang
        if ranked is None:
            ranked = ranked_lemmas(lang, lex)
        self.count = dict(ranked)
        self.forms = dict(read_list(lang)) if forms is None else forms
        self._sorted = sorted(self.forms)
        self._running = list(itertools.accumulate(self.forms[f] for f in self._sorted))
        skip = excluded(lang)
        self.wanted = [w for w, _ in ranked[:TOP] if w not in skip]
        self._wanted = set(self.wanted)

    def key(self, word):
        """The lemma a headword stands for; Bulgarian reflexive verbs are listed with
        their particle (надявам се, спомням си)."""
        if self.lang == "tr":
            return turkish.lower(word)
        return re.sub(r" (се|си)$", "", word.lower())

    def is_wanted(self, word):
        return self.key(word) in self._wanted

    def bonus(self, word):
        """Added to a headword's score: the wanted lemmas come before every other word,
        and among the rest the used ones before those nobody says."""
        if self.is_wanted(word):
            return 1000.0
        n = self.used(word)
        # A word people use often counts as much as a second source: приличен, двадесет
        # before a term no one says.
        return 2 * math.log2(1 + n / 100) + (100 if n >= COMMON else 0)

    def used(self, word):
        """How often a headword is used: its lemma's forms, or for a lower-case word the
        headword as a form of its own (onlar, kimse, възможно: the rules count them for
        another lemma) and a verb's forms by its stem (özledim, özlemiş for özlemek)."""
        key = self.key(word)
        n = self.count.get(key, 0)
        if " " in key or not word[:1].islower():
            return n
        n = max(n, self.forms.get(key, 0))
        stem = None
        if self.lang == "tr" and key.endswith(("mak", "mek")):
            stem = key[:-3]
        elif self.lang == "bg" and key.endswith(("ам", "ям", "ем", "им")):
            stem = key[:-1]
        if stem and len(stem) >= 3:
            n = max(n, self._prefix_count(stem))
        return n

    def _prefix_count(self, prefix):
        lo = bisect.bisect_left(self._sorted, prefix)
        hi = bisect.bisect_left(self._sorted, prefix + "\uffff")
        if hi == lo:
            return 0
        return self._running[hi - 1] - (self._running[lo - 1] if lo else 0)
