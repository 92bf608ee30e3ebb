#!/usr/bin/python3
"""Checks the languages against English and against the code, naming each line at fault: check_texts.py [CODE...]"""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools/bake"))
import texts

# Names, units and the like are the same in many languages; whole sentences are not.
LONGEST_SHARED_WORDS = 3


def marks(text):
    """The placeholders and tags, which a translation may move but must keep."""
    return sorted(re.findall(r"\{\d[^}]*\}|</?(?:color|size|b)\b[^>]*>", text))


# French sets a narrow no-break space before these marks and inside guillemets, so that none of them starts a line.
FRENCH_SPACING = re.compile(r"(?<![\u202f!?])[!?;»]|[ \u00a0][:%]|«(?!\u202f)")


def check_spacing(code, lines, faults):
    if code != "fr":
        return
    for line in lines.values():
        if FRENCH_SPACING.search(re.sub("<.*?>", "", line.text)):
            faults.append(f"{line.place}: wants a narrow no-break space (U+202F) before ! ? : ; % » and after «")


# Where the code finds how a language writes numbers.
NUMBER_GROUP, NUMBER_DECIMAL = ("ui2_script", 230), ("ui2_script", 231)
# A number that a text writes out: a decimal has one or two digits after its mark, a grouped number three.
WRITTEN_NUMBER = re.compile(r"\d([.,\u202f\u00a0])(\d+)")


def check_numbers(code, lines, english, faults):
    """A number written in a text uses the marks that the language's numbers are formatted with."""
    group, decimal = ((lines.get(key) or english[key]).text for key in (NUMBER_GROUP, NUMBER_DECIMAL))
    for line in lines.values():
        for match in WRITTEN_NUMBER.finditer(re.sub(r"\{[^}]*\}", "", line.text)):
            expected = group if len(match[2]) == 3 else decimal
            if match[1] != expected:
                faults.append(f"{line.place}: writes {match[0]!r} where {code} writes {expected!r}")


def check_language(code, english, faults):
    lines = texts.read_language(ROOT / "content/lang" / code, faults)
    check_numbers(code, lines, english, faults)
    for key, original in english.items():
        line = lines.get(key)
        if line is None or (original.text and not line.text):
            faults.append(f"{code}: {key[0]}[{key[1]}] is missing ({original.place})")
        elif marks(line.text) != marks(original.text):
            faults.append(f"{line.place}: has {marks(line.text)} where English has {marks(original.text)}")
        elif line.text == original.text and len(re.findall(r"\b[a-z]{2,}\b", re.sub("<.*?>", "", line.text))) > LONGEST_SHARED_WORDS:
            faults.append(f"{line.place}: is still in English")
    faults += [f"{line.place}: English has no such line" for key, line in lines.items() if key not in english]
    check_spacing(code, lines, faults)


def main(codes):
    faults = []
    english = texts.read_language(ROOT / "content/lang/en", faults)
    for code in codes or texts.LANGUAGES:
        if code == "en":
            check_numbers(code, english, english, faults)
        else:
            check_language(code, english, faults)

    source = " ".join(path.read_text() for path in ROOT.glob("src/**/*.*"))
    named = set(re.findall(r"\bText::(\w+)", source))
    faults += [f"{line.place}: nothing shows {line.name}" for line in english.values() if line.name and line.name not in named]
    print("\n".join(faults) or f"{len(english)} texts in each language")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
