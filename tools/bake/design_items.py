"""Chipsets, companions, lab stats, artifacts, mods and events."""

from design_options import FOLDED, OPTION, read_options
from design_tables import CHIPSET_TYPE, pair

MAX_GRADE = 4
MAX_RUN_LEVEL = 5


def grade_options(row):
    """One option for each grade. The game never reads that of grade 0."""
    options = read_options(row, "options")
    if len(options) != MAX_GRADE:
        raise row.fault(f"expected {MAX_GRADE} options")
    return [("ATK", 0)] + options


def values(row, share, real_fields):
    return {
        "timer": row.between("timer", share),
        **{field: round(row.between(field, share)) for field in ("value1", "value2", "value3")},
        **{field: row.between(field, share) for field in real_fields},
    }


def chipset(row):
    kind = {"tech": row.whole("tech"), "type": row.find(CHIPSET_TYPE, row["type"])}
    fields = ("fvalue1", "fvalue2", "bspeed", "range")
    return {
        "id": row.whole("id"),
        "weapon": row.whole("mount"),
        "grade_data": [
            {"grade": grade, **kind, "grade_option": OPTION[name], "option_amount": amount}
            for grade, (name, amount) in enumerate(grade_options(row))
        ],
        # Level 0 is a chipset not yet picked; it repeats level 1.
        "level_data": [
            {"level": level, **values(row, max(level - 1, 0) / (MAX_RUN_LEVEL - 1), fields)}
            for level in range(MAX_RUN_LEVEL + 1)
        ],
    }


def companion(row):
    options, grades = grade_options(row), []
    for grade, (name, amount) in enumerate(options):
        fields = values(row, grade / MAX_GRADE, ("fvalue1", "bspeed", "range"))
        for earlier, added in options[: grade + 1]:
            if earlier == "COOL_TIME":
                added *= row.between("timer", grade / MAX_GRADE) / 100
            elif earlier == "OVERCLOCK_ADD_HALF_SEC":
                added = 0.5
            if earlier in FOLDED:
                fields[FOLDED[earlier][0]] += added
        kind = row.find(CHIPSET_TYPE, row["type"])
        grades.append({"grade": grade, "type": kind, "grade_option": OPTION[name], "option_amount": amount, **fields})
    return {"id": row.whole("id"), "grade_data": grades}


def stat(row):
    base, step, growth = (row.number(column) for column in ("base", "step", "growth"))
    digits = 0 if step >= 2 else 1
    return {"level_value": [round(base + step * n + growth * n * n, digits) for n in range(row.whole("max2") + 1)]}


def artifact(row):
    record = {"id": row.whole("id"), "grade": row.whole("grade"), "category": 0}
    for slot, (name, amount) in enumerate((read_options(row, "options") + [("ATK", 0)])[:2]):
        record |= {f"option{slot}": OPTION[name], f"option_amount{slot}": amount}
    return record


def mod(row):
    name, amount = read_options(row, "option")[0]
    return {"id": row.whole("id"), "target": OPTION[name], "amount": amount}


def recipe(row):
    ingredients = [pair(*map(int, entry.split("x"))) for entry in row["recipe"].split()]
    return {"id": row.whole("id"), "ingredients": ingredients}


def events(answers):
    count = max(row.whole("event") for row in answers) + 1
    return [
        {"event_id": event, "event_selects": [row.whole("id") for row in answers if row.whole("event") == event]}
        for event in range(count)
    ]


def answer(row):
    outcomes = [pair(OPTION[name], amount) for name, amount in read_options(row, "outcomes")]
    return {"event_select_id": row.whole("id"), "result_options": outcomes}
