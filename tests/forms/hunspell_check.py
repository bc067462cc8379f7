#!/usr/bin/env python3
"""Runs every form that `tarvelo-cli forms LANG --all` prints through Debian's hunspell.

bg: every Bulgarian form of a headword that hunspell-bg knows must be accepted by it (the
few headwords it does not know, азалия, блог, are not checked).
tr: hunspell-tr declines far fewer nouns than Turkish does (it refuses kitaplarda,
zirven, güzeli), so a refused form alone proves nothing. A form is wrong when hunspell
refuses it and accepts its rival: the same form with the other harmony of the endings
(faulu / faulü) or with the stem's last consonant softened the other way (bloğu /
bloku). No headword may have such a form but those listed in hunspell_tr_rivals.txt,
where hunspell's rival is a homonym's form or a spelling it does not know.

Prints the share of forms hunspell accepts, for the headwords it knows."""
import os
import subprocess
import sys

cli, lang = sys.argv[1], sys.argv[2]
here = os.path.dirname(os.path.abspath(__file__))
dictionary = {"tr": "tr_TR", "bg": "bg_BG"}[lang]


def accepted(words):
    """The words hunspell accepts (-G prints them)."""
    out = subprocess.run(["hunspell", "-d", dictionary, "-G"], input="\n".join(words) + "\n",
                         capture_output=True, text=True, check=True).stdout
    return set(out.split("\n")) - {""}


rows = [line.split("\t") for line in subprocess.run(
    [cli, "forms", lang, "--all"], capture_output=True, text=True, check=True).stdout.splitlines()]
if len(rows) < 1000:
    sys.exit(f"FAIL only {len(rows)} forms printed")
heads = sorted({r[0] for r in rows})
# A reflexive verb (смея се) and the future (ще чета) are words apart.
words = sorted({w for r in rows for w in r[0].split() + r[2].split()})
accepted_words = accepted(words)
known = {h for h in heads if all(w in accepted_words for w in h.split())}
good = {r[2] for r in rows if all(w in accepted_words for w in r[2].split())}
checked = [r for r in rows if r[0] in known]
ok = sum(1 for r in checked if r[2] in good)
print(f"{lang}: {len(heads)} headwords with forms, {len(known)} known to hunspell; "
      f"{ok} of {len(checked)} of their forms accepted ({100.0 * ok / max(1, len(checked)):.1f} %)")

if lang == "bg":
    refused = [r for r in checked if r[2] not in good]
    for r in refused[:50]:
        print("refused:", "\t".join(r))
    sys.exit(1 if refused else 0)

FLIP = str.maketrans("ıiuüae", "iıüuea")
SOFT = {"b": "p", "c": "ç", "d": "t", "ğ": "k", "g": "k", "p": "b", "ç": "c", "t": "d", "k": "ğ"}
rivals = {}
for head, label, form in rows:
    if form in good:
        continue
    stem = len(os.path.commonprefix([head, form]))
    candidates = [form[:stem] + form[stem:].translate(FLIP)]
    last = len(head) - 1
    if 0 < last < len(form) and form[last] in SOFT:
        candidates.append(form[:last] + SOFT[form[last]] + form[last + 1:])
    rivals[(head, label, form)] = candidates
rival_ok = accepted(sorted({c for cs in rivals.values() for c in cs}))
allowed = {line.split()[0] for line in open(os.path.join(here, "hunspell_tr_rivals.txt"), encoding="utf-8")
           if line.strip() and not line.startswith("#")}
wrong = [(k, c) for k, cs in rivals.items() for c in cs if c in rival_ok and k[0] not in allowed]
for (head, label, form), rival in wrong[:50]:
    print(f"FAIL {head} {label}: {form}, hunspell takes {rival}")
sys.exit(1 if wrong else 0)
