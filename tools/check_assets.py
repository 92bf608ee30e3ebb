#!/usr/bin/python3
"""Checks the baked pictures and sounds against the code and the design data: check_assets.py ASSETS_FOLDER"""

import hashlib
import json
import re
import sys
from collections import defaultdict
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent
SOURCE = " ".join(path.read_text() for path in ROOT.glob("src/**/*.*"))
LITERALS = set(re.findall(r'"([\w{}/]+)"', SOURCE))
# Literals that only look like the names of pictures.
ANIMATOR_TRIGGERS = {"shot_beam", "shot_skill"}


def numbered_families(design):
    """How many pictures the design data needs under each prefix."""
    return {"chipset_": len(design["chipsets"]), "drone_": len(design["drones"]), "drone_icon_": len(design["drones"]),
            "pet_": len(design["pets"]), "pet_icon_": len(design["pets"]), "stat_": len(design["stats"]),
            "artifact_": len(design["artifacts"]), "event_": len(design["gameInform"]["event_datas"]),
            "monster_": len(design["monsters"]), "boss_": len(design["bosses"]), "robot_": 13, "robot_thumb_": 13,
            "card_": len(design["chapterInformData"]["chapters"]), "card_epic_": len(design["epicInformData"]["chapters"])}


def is_named_by_code(name):
    """Whether the name is a literal, or literals and numbers joined, or a pattern of the code filled in."""
    if name in LITERALS:
        return True
    for cut in range(2, len(name)):
        head, tail = name[:cut], name[cut:]
        joint = head.endswith("_") or tail.startswith("_")
        if joint and head in LITERALS and (re.fullmatch(r"[\d_]+", tail) or is_named_by_code(tail)):
            return True
        if head.endswith("_") and tail.isdigit() and is_named_by_code(head):
            return True
    return any(re.fullmatch(re.sub(r"\{\d\}", r"\\w+", pattern), name)
               for pattern in LITERALS if re.match(r"[a-z]+_\w*\{\d\}", pattern))


def check_pictures(assets, faults):
    art = json.loads((assets / "art/art.json").read_text())
    names = {name.partition(".")[0] for name in art["sprites"]}
    families = numbered_families(json.loads((assets / "design/design.json").read_text()))
    needed = {f"{prefix}{number}" for prefix, count in families.items() for number in range(count)}
    needed |= {word for word in LITERALS if re.fullmatch(r"(icon|fx|shot|ebullet|pickup|pack|frame|status)_\w*[a-z\d]", word)
               and word not in ANIMATOR_TRIGGERS}
    faults += [f"the picture {name} is missing" for name in sorted(needed - names)]
    faults += [f"the picture {name} is not used" for name in sorted(names - needed)
               if name.rstrip("0123456789") in families or not is_named_by_code(re.sub(r"_(prop|edge)_\d+$", "", name))]

    pages = [Image.open(assets / "art" / page["file"]) for page in art["pages"]]
    drawings = defaultdict(list)
    for name, (page, x, y, width, height, *_) in art["sprites"].items():
        drawings[name.partition(".")[0]].append(hashlib.sha1(pages[page].crop((x, y, x + width, y + height)).tobytes()).digest())
    report_twins("pictures", {name: tuple(parts) for name, parts in drawings.items()}, faults)


def check_sounds(assets, faults):
    rows = (line.split() for line in (assets / "sound/manifest.txt").read_text().splitlines())
    baked = {row[0] for row in rows if row and row[0] != "#"}
    named = set(re.findall(r"\bX\((\w+)\)", (ROOT / "src/presentation/audio_clips.h").read_text()))
    faults += [f"the clip {name} is missing" for name in sorted(named - {Path(name).name for name in baked})]
    faults += [f"the clip {name} is not used" for name in sorted(baked)
               if Path(name).name not in named and not is_named_by_code(name)]
    report_twins("clips", {name: (assets / "sound" / f"{name}.ogg").read_bytes() for name in baked}, faults)


def report_twins(kind, contents, faults):
    by_content = defaultdict(list)
    for name, content in sorted(contents.items()):
        by_content[content].append(name)
    faults += [f"the {kind} {' and '.join(names)} are the same" for names in by_content.values() if len(names) > 1]


def main(assets):
    faults = []
    check_pictures(assets, faults)
    check_sounds(assets, faults)
    print("\n".join(faults) or "Nothing is missing, unused or there twice")
    return bool(faults)


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])))
