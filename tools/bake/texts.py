"""Bakes content/lang into one JSON table a language and one header of text ids an area.

usage: texts.py SOURCE_DIR LANGUAGE_DIR HEADER_DIR

A source file, <code>/<area>.txt, holds `[list]` headers and `INDEX name = text` lines. Only English lines carry a
name, and it is optional. `\\n` is a line break, and `#` starts a comment line. English stands in for whatever a
translation lacks.
"""

import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

LANGUAGES = "de en es fr it ja ko pt zh-chs zh-cht id ar".split()
TEXT_ID_HEADER = Path(__file__).resolve().parents[2] / "src/data/text_id.h"
LISTS = re.findall(r"\w+", re.search(r"enum class TextList \{(.*?)\}", TEXT_ID_HEADER.read_text(), re.S)[1])
LINE = re.compile(r"(\d{1,4})(?:\s+([A-Za-z_]\w*))?\s*=[ \t]*(.*)", re.A)


@dataclass
class Line:
    area: str
    name: str
    text: str
    place: str


def read_language(folder, errors):
    """The lines of one language, by (list, index)."""
    lines, names = {}, {}
    for path in sorted(folder.glob("*.txt")):
        current = None
        for number, source in enumerate(path.read_text(encoding="utf-8").split("\n"), 1):
            source, place = source.strip(" \t\r"), f"{path}:{number}"
            if not source or source.startswith("#"):
                continue
            if source.startswith("["):
                current = source.strip("[]")
                if current not in LISTS:
                    errors.append(f"{place}: there is no list {source}")
                continue
            match = LINE.fullmatch(source)
            if not match or current is None:
                errors.append(f"{place}: expected `INDEX name = text` under a [list]")
                continue
            key, name = (current, int(match[1])), match[2]
            if key in lines:
                errors.append(f"{place}: {current}[{key[1]}] is already defined at {lines[key].place}")
            if name in names:
                errors.append(f"{place}: the name {name} is already defined at {names[name]}")
            if name:
                names[name] = place
            lines[key] = Line(path.stem, name, match[3].replace("\\n", "\n"), place)
    return lines


def table(lines):
    lists = {name: [] for name in LISTS}
    for (name, index), line in sorted(lines.items()):
        lists[name] += [""] * (index - len(lists[name])) + [line.text]
    return json.dumps(lists, ensure_ascii=False, indent=1) + "\n"


def header(area, english):
    constants = "".join(
        f"inline constexpr TextId {line.name}{{TextList::{name}, {index}}};\n"
        for (name, index), line in english.items()
        if line.area == area and line.name
    )
    return (
        f"// Made by the build from content/lang/en/{area}.txt.\n#pragma once\n\n"
        f'#include "data/text_id.h"\n\nnamespace dz::Text {{\n\n{constants}\n}}  // namespace dz::Text\n'
    )


def write_if_changed(path, text):
    """Leaves an unchanged file's time alone, so that what includes it is not compiled again."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main(source, language_dir, header_dir):
    errors = []
    languages = {code: read_language(source / code, errors) for code in LANGUAGES}
    english = languages["en"]
    for lines in languages.values():
        errors += [f"{line.place}: English has no such line" for key, line in lines.items() if key not in english]
    if errors:
        sys.exit("\n".join(errors))

    for code, lines in languages.items():
        write_if_changed(language_dir / f"{code}.json", table(english | lines))
    areas = {path.stem for path in (source / "en").glob("*.txt")}
    for area in areas:
        write_if_changed(header_dir / f"{area}.h", header(area, english))
    for stale in header_dir.glob("*.h"):
        if stale.stem not in areas:
            stale.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
