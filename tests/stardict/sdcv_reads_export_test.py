#!/usr/bin/env python3
"""sdcv reads the StarDict export and shows, for every headword, the translation and phrases
that `tarvelo-cli lookup --json` shows; the spellings and forms lead to their headword; the
.ifo carries the licence and the credits.
Usage: sdcv_reads_export_test.py CLI TURKISH.tsv BULGARIAN.tsv"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

CLI, TURKISH, BULGARIAN = sys.argv[1:4]
PROMPT = "Enter word or phrase: "
BOOKS = {"tr": ("tarvelo-tr-bg", TURKISH), "bg": ("tarvelo-bg-tr", BULGARIAN)}

if not shutil.which("sdcv"):
    print("sdcv is not installed (tools/install-deps.sh installs it); skipped")
    sys.exit(77)


def headwords(path):
    with open(path, encoding="utf-8") as f:
        return [line.split("\t", 1)[0] for line in f if line.strip() and not line.startswith("#")]


def article(answer):
    """The article text the export writes for a lookup answer."""
    text = answer["translation"] + "\n"
    if answer["phrases"]:
        text += "\n" + "".join(f"{p['phrase']} - {p['translation']}\n" for p in answer["phrases"])
    return text


def sdcv(folder, bookname, words):
    """sdcv's exact answers for each word, read from standard input in one run."""
    env = dict(os.environ, HOME=folder, XDG_CACHE_HOME=os.path.join(folder, "cache"))
    r = subprocess.run(["sdcv", "-x", "-j", "-e", "-0", "-1", "-2", folder, "-u", bookname],
                       input="\n".join(words) + "\n", capture_output=True, text=True, env=env, check=True)
    # Each answer: the prompt, the word as sdcv read it, then one line of JSON.
    answers = [json.loads(part.split("\n", 1)[1]) for part in r.stdout.split(PROMPT)[1:] if part.strip()]
    assert len(answers) == len(words), f"sdcv answered {len(answers)} of {len(words)} words"
    return answers


def lookups(direction, words):
    r = subprocess.run([CLI, "lookup", "--json", direction], input="\n".join(words) + "\n",
                       capture_output=True, text=True)
    return [json.loads(line) for line in r.stdout.splitlines()]


failures = []
with tempfile.TemporaryDirectory() as folder:
    books = os.path.join(folder, "books")
    subprocess.run([CLI, "export", "stardict", books], check=True, capture_output=True)
    for direction, (basename, source) in BOOKS.items():
        with open(os.path.join(books, basename + ".ifo"), encoding="utf-8") as f:
            ifo = dict(line.rstrip("\n").split("=", 1) for line in f if "=" in line)
        bookname = ifo["bookname"]
        for needed in ("CC BY-SA 3.0", "Wiktionary", "WikDict", "FreeDict", "Turkish WordNet", "FrequencyWords"):
            if needed not in ifo["description"]:
                failures.append(f"{basename}.ifo: the description does not name {needed}")

        words = headwords(source)
        ours = lookups(direction, words)
        theirs = sdcv(folder, bookname, words)
        for word, answer, found in zip(words, ours, theirs):
            if answer["headword"] is None:
                failures.append(f"{direction} {word!r}: lookup finds nothing")
                continue
            shown = [a["definition"].lstrip("\n") for a in found if a["word"] == answer["headword"]]
            if article(answer) not in shown:
                failures.append(f"{direction} {word!r}: lookup shows {answer['headword']!r} "
                                f"{article(answer)!r}, sdcv {[(a['word'], a['definition']) for a in found]}")

    # Synonyms: a spelling without the circumflex and forms lead to their headword.
    # A headword is never hidden behind one (kar, "snow", is not kâr's plain spelling).
    leads = {"tr": [("kağıt", "kâğıt"), ("kağıda", "kâğıt"), ("kitabı", "kitap"), ("kitaplarda", "kitap"),
                    ("kar", "kar"), ("Kanada", "Kanada")],
             "bg": [("книгата", "книга"), ("книги", "книга"), ("четеш", "чета"), ("Германия", "Германия")]}
    for direction, pairs in leads.items():
        bookname = "Tarvelo Türkçe-Български" if direction == "tr" else "Tarvelo Български-Türkçe"
        for (form, headword), found in zip(pairs, sdcv(folder, bookname, [f for f, _ in pairs])):
            if [a["word"] for a in found] != [headword]:
                failures.append(f"{direction} {form!r} does not lead to {headword!r}: {found}")

for f in failures[:30]:
    print("FAIL", f)
if len(failures) > 30:
    print(f"... and {len(failures) - 30} more")
sys.exit(1 if failures else 0)
