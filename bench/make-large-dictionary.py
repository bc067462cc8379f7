#!/usr/bin/env python3
"""Writes the dictionary sources COPIES times over: every entry once as it is and then with
two-letter endings ("kitap", "kitapab", "kitapac", ...), for measuring the search, the
store and the resource builder at many times the real size.

usage: make-large-dictionary.py SOURCE_DIR OUT_DIR COPIES

The copies carry no document (the real ones keep theirs); a copy's translation ends with
its number, so no two entries repeat. OUT_DIR/info links to SOURCE_DIR/info.
"""
import os
import sys

MAX_HEADWORD = 30  # characters, as the resource builder allows
ALPHABETS = {
    "turkish.tsv": "abcçdefgğhıijklmnoöprsştuüvyz",
    "bulgarian.tsv": "абвгдежзийклмнопрстуфхцчшщъьюя",
}


def ending(alphabet, i):
    return alphabet[i // len(alphabet) % len(alphabet)] + alphabet[i % len(alphabet)]


def write_half(source, out, alphabet, copies):
    seen = set()
    with open(source, encoding="utf-8") as f, open(out, "w", encoding="utf-8", newline="\n") as o:
        for line in f:
            line = line.rstrip("\n").rstrip("\r")
            if not line or line.startswith("#"):
                o.write(line + "\n")
                continue
            fields = line.split("\t")
            head, translation = fields[0], fields[1]
            o.write(line + "\n")
            seen.add((head, translation))
            for i in range(1, copies):
                copy = head[: MAX_HEADWORD - 2] + ending(alphabet, i)
                text = f"{translation} {i}"
                if (copy, text) in seen:
                    continue
                seen.add((copy, text))
                o.write(f"{copy}\t{text}\n")


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    source, out, copies = sys.argv[1], sys.argv[2], int(sys.argv[3])
    os.makedirs(out, exist_ok=True)
    for name, alphabet in ALPHABETS.items():
        write_half(os.path.join(source, name), os.path.join(out, name), alphabet, copies)
    info = os.path.join(out, "info")
    if not os.path.islink(info):
        os.symlink(os.path.abspath(os.path.join(source, "info")), info)


if __name__ == "__main__":
    main()
