"""Reads and applies the hand-made fixes that the pipeline applies last: corrections.txt,
then every corrections-*.txt beside it in name order (one file per reader or topic, so that
two people editing fixes do not edit the same lines). The format is described at the top
of corrections.txt; a later line overrides an earlier one."""

import glob
import os
import re
import sys

LANGS = ("tr", "bg")


class Fixes:
    def __init__(self):
        self.ops = []  # ("file:line", op, lang or "", fields)

    def _last_choice(self, lang):
        """Headword -> "add-headword" or "drop-headword", whichever comes last for it: a later
        file may drop what an earlier one added, or bring back what it dropped."""
        last = {}
        for _, op, l, f in self.ops:
            if l == lang and op in ("add-headword", "drop-headword"):
                last[f[0]] = op
        return last

    def dropped_headwords(self, lang):
        return {h for h, op in self._last_choice(lang).items() if op == "drop-headword"}

    def added_headwords(self, lang):
        """In the order of their first addition."""
        last = self._last_choice(lang)
        added = [f[0] for _, op, l, f in self.ops if op == "add-headword" and l == lang]
        return [h for h in dict.fromkeys(added) if last[h] == "add-headword"]


_ARITY = {
    "drop-headword": 1, "add-headword": 2, "set": 2, "drop": 2, "replace": 3, "add": 3,
    "doc-possessive": 2, "doc-phrase": 3, "doc-drop-phrase": 2, "doc-synonyms": 2,
    "doc-none": 1, "phrase": 2,
}


# The code page of a translation: Turkish headwords have Bulgarian translations, and the
# other way round. The resource builder refuses a text its page cannot hold.
_PAGE_OF_TEXT = {"tr": "cp1251", "bg": "cp1254"}
# Which fields of an operation are translation words.
_TRANSLATION_FIELDS = {"add-headword": (1,), "set": (1,), "replace": (2,), "add": (2,)}


def _unwritable(op, lang, fields):
    """The first translation field its code page cannot hold, or None."""
    for i in _TRANSLATION_FIELDS.get(op, ()):
        try:
            fields[i].encode(_PAGE_OF_TEXT[lang])
        except UnicodeEncodeError:
            return fields[i]
    return None


def files_in(folder):
    """corrections.txt first, then corrections-*.txt in name order."""
    extra = sorted(glob.glob(os.path.join(folder, "corrections-*.txt")))
    return [os.path.join(folder, "corrections.txt")] + extra


def load(paths):
    fixes = Fixes()
    for path in paths:
        _load_one(path, fixes)
    return fixes


def _load_one(path, fixes):
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("\t")
            op = fields[0]
            if op.startswith("doc-") or op == "phrase":
                lang, rest = "tr", fields[1:]
            else:
                if len(fields) < 2 or fields[1] not in LANGS:
                    sys.exit(f"{path}:{n}: expected an operation and tr or bg")
                lang, rest = fields[1], fields[2:]
            if op not in _ARITY:
                sys.exit(f"{path}:{n}: unknown operation {op!r}")
            if op == "doc-phrase" and len(rest) == 2:
                rest.append("")
            if op == "phrase" and len(rest) == 1:
                rest.append("")
            if len(rest) != _ARITY[op]:
                sys.exit(f"{path}:{n}: {op} takes {_ARITY[op]} fields after the language")
            bad = _unwritable(op, lang, rest)
            if bad:
                sys.exit(f"{path}:{n}: {bad!r} cannot be written in the {_PAGE_OF_TEXT[lang]} the "
                         "resource keeps that text in")
            fixes.ops.append((f"{os.path.basename(path)}:{n}", op, lang, rest))


def parse_text(text):
    """Source notation ("1. a, b\\n2. [note] c") to [(note, [words])]."""
    entry = []
    for part in text.split("\\n"):
        m = re.match(r"^(?:\d+\.\s+)?(?:\[([^\]]*)\]\s*)?(.*)$", part)
        words = [w.strip() for w in split_words(m.group(2)) if w.strip()]
        entry.append((m.group(1) or "", words))
    return entry


def split_words(text):
    out, depth, cur = [], 0, []
    for ch in text:
        if ch == "(":
            depth += 1
        elif ch == ")":
            depth = max(0, depth - 1)
        if ch == "," and depth == 0:
            out.append("".join(cur))
            cur = []
        else:
            cur.append(ch)
    out.append("".join(cur))
    return out


def apply(fixes, tr_final, bg_final, docs):
    """Applies every operation in file order; returns the set of (lang, headword) whose
    entry or document changed."""
    changed = set()
    tables = {"tr": tr_final, "bg": bg_final}
    for n, op, lang, f in fixes.ops:
        table = tables[lang]
        head = f[0]
        where = n
        if op == "drop-headword":
            continue  # never chosen (unless a later line adds it again)
        if op == "phrase":
            # The Bulgarian of a phrase in every document that shows it.
            for doc_head, d in docs.items():
                if any(p[0] == f[0] for p in d["phrases"]):
                    d["phrases"] = [(p[0], f[1]) if p[0] == f[0] else p for p in d["phrases"]]
                    changed.add(("tr-doc", doc_head))
            continue
        if op.startswith("doc-"):
            if head not in docs:
                print(f"{where}: note: no Turkish headword {head!r}", file=sys.stderr)
                continue
            d = docs[head]
            if op == "doc-possessive":
                d["possessive"] = f[1] or None
            elif op == "doc-phrase":
                d["phrases"] = [p for p in d["phrases"] if p[0] != f[1]] + [(f[1], f[2])]
            elif op == "doc-drop-phrase":
                d["phrases"] = [p for p in d["phrases"] if p[0] != f[1]]
            elif op == "doc-synonyms":
                d["synonyms"] = [s.strip() for s in f[1].split(",") if s.strip()]
            elif op == "doc-none":
                d.update(possessive=None, phrases=[], synonyms=[])
            changed.add(("tr-doc", head))
            continue
        if head not in table:
            # The pipeline no longer chooses the headword: the fix has nothing to do.
            print(f"{where}: note: no {lang} headword {head!r}", file=sys.stderr)
            continue
        entry = table[head]
        if op in ("add-headword", "set"):
            table[head] = parse_text(f[1])
        elif op == "drop":
            new = [(note, [w for w in words if w != f[1]]) for note, words in entry]
            if new == entry:
                print(f"{where}: note: {head!r} has no translation {f[1]!r}", file=sys.stderr)
                continue
            table[head] = [s for s in new if s[1]]
        elif op == "replace":
            found = False
            new = []
            for note, words in entry:
                if f[1] in words:
                    found = True
                    words = [f[2] if w == f[1] else w for w in words]
                new.append((note, list(dict.fromkeys(words))))
            if not found:
                print(f"{where}: note: {head!r} has no translation {f[1]!r}", file=sys.stderr)
                continue
            table[head] = new
        elif op == "add":
            k = int(f[1])
            entry = [list(s) for s in entry]
            if k == len(entry) + 1:
                entry.append(["", [f[2]]])
            elif 1 <= k <= len(entry):
                if f[2] not in entry[k - 1][1]:
                    entry[k - 1][1] = entry[k - 1][1] + [f[2]]
            else:
                sys.exit(f"{where}: {head!r} has no sense {k}")
            table[head] = [tuple(s) for s in entry]
        if not table[head]:
            sys.exit(f"{where}: {head!r} is left without a translation")
        changed.add((lang, head))
    return changed
