"""The hand fixes: several files read in order, the last word on a headword wins, and a
translation its code page cannot hold is refused when the file is read, not by the
resource builder later."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tools", "lexicon"))

import corrections  # noqa: E402


class CorrectionFilesTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def write(self, name, *lines):
        with open(os.path.join(self.folder.name, name), "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")

    def test_files_are_read_in_order_and_the_last_choice_of_a_headword_wins(self):
        self.write("corrections.txt",
                   "add-headword\tbg\tкалъп\tkalıp",
                   "drop-headword\tbg\tвиадукт",
                   "add-headword\tbg\tкърлеж\tkene")
        self.write("corrections-b.txt", "drop-headword\tbg\tкалъп", "add-headword\tbg\tвиадукт\tviyadük")
        self.write("corrections-a.txt", "add-headword\tbg\tкалъп\tkalıp", "drop-headword\tbg\tкърлеж")
        paths = corrections.files_in(self.folder.name)
        self.assertEqual([os.path.basename(p) for p in paths],
                         ["corrections.txt", "corrections-a.txt", "corrections-b.txt"])
        fixes = corrections.load(paths)
        cases = [  # headword, added, dropped
            ("калъп", False, True),    # added, added again, then dropped by the last file
            ("виадукт", True, False),  # dropped, then brought back
            ("кърлеж", False, True),   # added, then dropped
        ]
        for head, added, dropped in cases:
            with self.subTest(head=head):
                self.assertEqual(head in fixes.added_headwords("bg"), added)
                self.assertEqual(head in fixes.dropped_headwords("bg"), dropped)
        self.assertEqual(fixes.added_headwords("bg"), ["виадукт"])

    def test_a_translation_outside_its_code_page_is_refused(self):
        cases = [
            ("set\ttr\tsefer\tпът (bu sefer: този път)", None),       # ASCII fits Windows-1251
            ("set\ttr\tsefer\tпът (şu sefer)", "cannot be written"),  # ş does not
            ("add\tbg\tкотка\t1\tкотенце", "cannot be written"),       # Cyrillic in a Turkish text
            ("replace\tbg\tдама\tvezir\tkız", None),
            ("doc-phrase\tsefer\tbu sefer\tтози път", None),           # documents are not code-paged
        ]
        for line, error in cases:
            with self.subTest(line=line):
                self.write("corrections.txt", line)
                if error is None:
                    corrections.load(corrections.files_in(self.folder.name))
                else:
                    with self.assertRaises(SystemExit) as refused:
                        corrections.load(corrections.files_in(self.folder.name))
                    self.assertIn(error, str(refused.exception))


if __name__ == "__main__":
    unittest.main()
