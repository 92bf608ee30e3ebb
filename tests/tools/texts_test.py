"""Runs the text baker on small sources."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BAKER = Path(__file__).resolve().parents[2] / "tools/bake/texts.py"


class TextBaker(unittest.TestCase):
    def bake(self, sources):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        for name, text in sources.items():
            (self.root / name).parent.mkdir(exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")
        command = [sys.executable, "-B", BAKER, self.root, self.root / "lang", self.root / "texts"]
        return subprocess.run(command, capture_output=True, text=True)

    def test_gaps_are_empty_and_english_stands_in(self):
        self.bake({"en/a.txt": "[dialog]\n# Note\n0 = Yes\n2 sum = 1 + 1\\n= 2", "de/a.txt": "[dialog]\n0 = Ja"})
        german = json.loads((self.root / "lang/de.json").read_text(encoding="utf-8"))
        self.assertEqual(german["dialog"], ["Ja", "", "1 + 1\n= 2"])
        self.assertIn("sum{TextList::dialog, 2}", (self.root / "texts/a.h").read_text())

    def test_faults_name_their_line(self):
        for line in "0 other = Same index", "1 yes = Same name", "[dialogs]", "No index":
            result = self.bake({"en/a.txt": "[dialog]\n0 yes = Yes", "en/b.txt": "[dialog]\n" + line})
            self.assertNotEqual(result.returncode, 0, line)
            self.assertIn("b.txt:2:", result.stderr)


if __name__ == "__main__":
    unittest.main()
