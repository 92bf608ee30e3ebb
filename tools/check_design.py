"""Checks the baked design data against what the game assumes of it, and names each row that is at fault.

usage: check_design.py ASSETS_DIR
"""

import json
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent / "bake"))

from design_options import BY_GRADE, FOLDED, OPTION, READ_BY_TYPES, ROBOT_WIDE
from design_stages import SURVIVAL_ENTRY, finish_time
from design_tables import BULLET, FIRST_BOSS_ID, MONSTER_TYPE, SKILL_TYPE

OPTION_NAME = {id_: name for name, id_ in OPTION.items()}
SHOOTERS = {code for name, code in MONSTER_TYPE.items() if name.endswith("SHOOTER")}
SLEEPERS = {MONSTER_TYPE["FLOWER"], MONSTER_TYPE["HIDE_SUPER_ARMOR"]}
HOMING = {BULLET["tornado"], BULLET["missile"]}
THROWN = {BULLET["bomb"], BULLET["slime"]}
STRAIGHT = set(BULLET.values()) - HOMING - THROWN - {BULLET["lightning"], BULLET["mine"]}
# The bullet kinds that each firing skill can launch.
SKILL_BULLETS = {
    **{volley: STRAIGHT for volley in range(5)},
    SKILL_TYPE["THROW"]: THROWN,
    SKILL_TYPE["TORNADO_SINGE"]: HOMING,
    SKILL_TYPE["TORNADO_MULTI"]: HOMING,
    SKILL_TYPE["LIGHTNING_SHOT"]: {BULLET["lightning"]},
    SKILL_TYPE["SPAWN_BULLET"]: {BULLET["mine"]},
}
# The boss indexes that each summon code may bring.
SUMMON_CODES = {
    985: [84], 986: [82], 987: [88], 988: [81], 989: [80], 990: [84], 991: [79], 992: [78], 993: [65], 994: [69],
    995: [68], 996: range(30, 36), 997: [37], 998: [29], 999: range(10, 18),
}
# The mods that the game knows by id, and the only chipset on which each works.
FIXED_MODS = {28: 33, 33: 5, 34: 5}
# Options whose placeholder shows something other than their amount.
FILLED_BY_THE_GAME = ("OVERCLOCK_ADD_HALF_SEC", "RANDOM_ARTIFACT_COPY", "RANDOM_ARTIFACT_GET")
FIRST_FARMING_STAGE = 20
# The one monster of the tutorial, which no stage brings.
TUTORIAL_MONSTER = 144
FIRST_PET_TEXT = 30
MOST_ONYX_DRAWS = 5


class Check:
    def __init__(self, assets):
        def load(name):
            return json.loads((assets / name).read_text(encoding="utf-8"))

        self.data = load("design/design.json")
        self.templates = load("design/templates.json")
        self.texts = load("lang/en.json")
        self.game = self.data["gameInform"]
        self.monsters = {row["id"]: row for row in self.data["monsters"] + self.data["bosses"]}
        self.faults = []

    def need(self, holds, fault):
        if not holds:
            self.faults.append(fault)
        return holds

    def refers(self, place, what, index, rows):
        return self.need(0 <= index < len(rows), f"{place}: there is no {what} {index}")

    def text(self, place, index, *lists):
        for name in lists:
            self.need(any(self.texts[name][index : index + 1]), f"{place}: the text {name}[{index}] is missing")

    def option(self, place, option, amount, is_read):
        name = OPTION_NAME.get(option, option)
        self.need(is_read, f"{place}: the game ignores {name} here")
        self.need(name not in ("COOL_TIME", "TURRET_COOLTIME") or amount < 0, f"{place}: {name} must be negative")
        self.need(name not in ("CRT_ATK", "ATK_RANGE") or amount <= 2, f"{place}: {name} is a factor, not a percentage")
        self.text(place, option, "item_option_content")
        shows_amount = any("{" in line for line in self.texts["item_option_content"][option : option + 1])
        self.need(amount or not shows_amount or name in FILLED_BY_THE_GAME, f"{place}: {name} needs an amount")

    def stages(self, table):
        return self.data[f"{table}InformData"]["chapters"]

    def skills_of(self, monster):
        ids = (monster[f"skill_id{slot}"] for slot in (1, 2, 3))
        return [self.data["monster_skills"][id_] for id_ in ids if 0 <= id_ < len(self.data["monster_skills"])]

    def offspring(self, monster):
        """The ids that a monster splits into or summons."""
        ids = [monster["etc_value"]] if monster["type"] == MONSTER_TYPE["DEVIDER"] else []
        for code in (skill["value1"] for skill in self.skills_of(monster) if skill["type"] == SKILL_TYPE["SPAWN"]):
            ids += [FIRST_BOSS_ID + index for index in SUMMON_CODES[code]] if code in SUMMON_CODES else [code]
        return ids


def check_sizes(check):
    tables = check.data | check.game | check.templates
    tables |= {name: check.stages(name) for name in ("chapter", "epic", "bc", "gemmine")}
    exactly = {
        "chapter": 81, "chapter_bgm_index": 81, "chapter_boss": 81, "epic": 10, "epic_bgm_index": 10,
        "gemmine": SURVIVAL_ENTRY + 1, "challenge_boss": FIRST_FARMING_STAGE,
        "bc": FIRST_FARMING_STAGE + len(check.game["farming_items"]),
        "monsters_b": len(check.data["monsters"]), "monster_skills_b": len(check.data["monster_skills"]),
        "chipsets": 46, "chipset_extra": 46, "drones": 16, "pets": 7, "pet_craft_ingredients": 7, "stats": 20,
        "max_stat_level": 20, "max_stat_level2": 20, "achieve_datas": 10, "novice_rewards": 43, "epic_rewards": 5,
        "chipset_plus_prices": 24, "hchipset_plus_prices": 24, "drone_plus_prices": 24, "chipset_upgrade_cnt": 4,
        "drone_upgrade_cnt": 4, "chipset_upgrade_limit": 5, "atk_speed_ranges": 4, "daily_reward_ids": 7,
        "daily_gem_mine_open_chapter": 6, "daily_gem_mine_big_jewel_rate": 6, "growth_fund_data": 10,
        "growth2_fund_data": 10, "growth3_fund_data": 10,
    }
    at_least = {
        "monsters": 127, "bosses": 89, "mod_option": 35, "artifacts": 24, "event_datas": 20, "farming_items": 4,
        "player1_level_exp": 67, "daily_shop_data": 3, "first_fixed_chipset_1": 1, "first_fixed_chipset_2": 1,
        "first_fixed_chipset_3": 1,
    }
    for name, size in exactly.items():
        check.need(len(tables[name]) == size, f"{name}: {len(tables[name])} entries, expected {size}")
    for name, size in at_least.items():
        check.need(len(tables[name]) >= size, f"{name}: {len(tables[name])} entries, expected at least {size}")


def check_monsters(check):
    templates = {row["id"]: row for row in check.templates["monsters"] + check.templates["bosses"]}
    for id_, monster in check.monsters.items():
        place, kind, template = f"monster {id_}", monster["type"], templates[id_]
        for skill_id in {monster[f"skill_id{slot}"] for slot in (1, 2, 3)} - {-1}:
            check.refers(place, "skill", skill_id, check.data["monster_skills"])
        for other in check.offspring(monster):
            check.need(other in check.monsters, f"{place}: there is no monster {other}")
        for skill in check.skills_of(monster):
            check.need(skill["interval"] > 0, f"{place}: skill {skill['id']} would fire every frame")
            check.need(skill["value1"] in SKILL_BULLETS.get(skill["type"], [skill["value1"]]),
                       f"{place}: skill {skill['id']} cannot launch bullet kind {skill['value1']}")
        if kind in SHOOTERS or kind == MONSTER_TYPE["ETURRET"]:
            armed = monster["bullet_interval"] > 0 and monster["bullet_speed"] > 0 and monster["etc_value"] in STRAIGHT
            check.need(armed, f"{place}: a shooter needs a straight shot, an interval and a speed")
        check.need(kind != MONSTER_TYPE["DEVIDER"] or template["split_count"], f"{place}: splits into nothing")
        check.need(kind != MONSTER_TYPE["OBELISK"] or template["aura_radius"], f"{place}: an obelisk needs an aura")


def check_roles(check):
    """Every behaviour is in use, and the ids that the game singles out fit what it does with them."""
    skills = [skill for monster in check.monsters.values() for skill in check.skills_of(monster)]
    summons = [skill for skill in skills if skill["type"] == SKILL_TYPE["SPAWN"]]
    shots = {monster["etc_value"] for monster in check.monsters.values() if monster["type"] in SHOOTERS}
    shots |= {skill["value1"] for skill in skills if skill["type"] in SKILL_BULLETS}
    for what, wanted, used in (
        ("monster type", MONSTER_TYPE.values(), {monster["type"] for monster in check.monsters.values()}),
        ("skill type", SKILL_TYPE.values(), {skill["type"] for skill in skills}),
        ("bullet kind", BULLET.values(), shots),
        ("summon code", SUMMON_CODES, {skill["value1"] for skill in summons}),
    ):
        for code in wanted:
            check.need(code in used, f"{what} {code}: nothing uses it")
    for id_ in (4, 5, 10, 42, 46, 50, 1028):
        check.need(check.monsters[id_]["type"] in SHOOTERS, f"monster {id_}: must be a shooter, to stand and fire")
    for id_ in (123, 124, 125, 126, 1009, 1020):
        check.need(check.monsters[id_]["type"] in SLEEPERS, f"monster {id_}: must start dormant")
    check.need(any(skill["type"] == SKILL_TYPE["CHARGE_CHASE"] for skill in check.skills_of(check.monsters[1007])),
               "monster 1007: must have a chasing dash")
    check.need(any((skill["value1"], skill["value2"]) == (113, 5) for skill in summons),
               "monster 113: nothing summons it five at once")
    check.need(check.templates["chapter_boss"][49] == 19, "chapter 49: the story ends with boss 19")


def check_stages(check):
    met = set()
    for table in ("chapter", "epic", "bc", "gemmine"):
        for index, stage in enumerate(check.stages(table)):
            place, waves = f"{table} stage {index}", stage["waves"]
            ids = [[pack["monster_id"] for pack in wave["monster_packs"]] for wave in waves]
            for id_ in {id_ for wave in ids for id_ in wave}:
                if check.need(id_ in check.monsters, f"{place}: there is no monster {id_}"):
                    met.add(id_)
            check.need(stage["chapter"] == index, f"{place}: carries the number {stage['chapter']}")
            ends = [finish_time(pack) for pack in waves[-1]["monster_packs"]]
            check.need(ends and ends[-1] == max(ends), f"{place}: the final wave's last pack must finish last")
            ends_with_boss = {"chapter": True, "bc": index >= FIRST_FARMING_STAGE, "gemmine": index != SURVIVAL_ENTRY}
            if ends_with_boss.get(table):
                boss_waves = [n for n, wave in enumerate(ids) if max(wave) >= FIRST_BOSS_ID]
                check.need(boss_waves == [len(waves) - 1], f"{place}: the final wave, and no other, must have a boss")
            if table == "chapter":
                check.need(len(waves) > MOST_ONYX_DRAWS, f"{place}: fewer waves than onyx draws")

    met.add(TUTORIAL_MONSTER)
    unvisited = list(met)
    while unvisited:
        new = (set(check.offspring(check.monsters[unvisited.pop()])) & check.monsters.keys()) - met
        met |= new
        unvisited += new
    for id_ in sorted(check.monsters.keys() - met):
        check.faults.append(f"monster {id_}: is never met")

    counts = [len(stage["waves"]) for stage in check.stages("chapter")]
    check.need(counts[0] == 9, "chapter stage 0: must have exactly 9 waves")
    check.need(750 <= sum(counts[:51]) <= 850, f"chapters 0 to 50: {sum(counts[:51])} waves, expected about 800")
    survival = check.stages("gemmine")[SURVIVAL_ENTRY]["waves"]
    check.need(sum(wave["wave_time"] for wave in survival) >= 30 * 60, "survival: shorter than 30 minutes")


def check_story(check):
    for index, stage in enumerate(check.stages("chapter")):
        place = f"chapter stage {index}"
        check.text(place, index, "chapter_title", "chapter_content")
        for tip in stage["tips"]:
            check.text(place, tip, "drone_content")
        for field in ("start_dialog", "end_dialog"):
            check.refers(place, "dialog", stage[field], check.game["dialog_data"])
    for index in range(len(check.stages("epic"))):
        for first in (70, 80):
            check.text(f"epic stage {index}", first + index, "ui2_script")
    for index, dialog in enumerate(check.game["dialog_data"]):
        for line in dialog["d_texts"]:
            check.text(f"dialog {index}", line["id"], "dialog")
    check.need(not check.game["dialog_data"][0]["d_texts"], "dialog 0: must be silent")
    for table in ("chapter_bgm_index", "epic_bgm_index"):
        for index, track in enumerate(check.game[table]):
            check.refers(f"{table} {index}", "battle track", track, range(11))


def check_chipsets(check):
    mods = check.game["mod_option"]
    for id_, chipset in enumerate(check.data["chipsets"]):
        place, first = f"chipset {id_}", chipset["grade_data"][0]
        own = {OPTION[name] for name, kinds in READ_BY_TYPES.items() if first["type"] in kinds}
        passive = 40 <= first["type"] <= 52
        check.text(place, id_, "chipset_name", "chipset_content", "chipset_content2")
        check.need(first["tech"] == (32 <= id_ <= 39), f"{place}: the hchipsets are 32 to 39")
        check.need(passive or 0 <= chipset["weapon"] <= 3, f"{place}: needs a mount to fire from")
        for row in chipset["level_data"]:
            check.need((row["timer"] == 0) == passive, f"{place}: passives, and only they, have a timer of 0")
            check.need(id_ != 31 or row["fvalue1"] < 0, f"{place}: its values must be negative")
        for row in chipset["grade_data"][1:]:
            option = row["grade_option"]
            is_read = option in own or OPTION_NAME[option] in ROBOT_WIDE
            check.option(f"{place}, grade {row['grade']}", option, row["option_amount"], is_read)
        listed = check.game["chipset_extra"][id_]["options"]
        check.need(len(set(listed)) != 1, f"{place}: a single mod leaves nothing to reroll")
        for mod in (mods[n] for n in listed if check.refers(place, "mod", n, mods)):
            is_read = mod["target"] in own | {OPTION["DEF"], OPTION["RUBY_ADD"]}
            if mod["id"] in FIXED_MODS:
                is_read = FIXED_MODS[mod["id"]] == id_
            check.option(f"{place}, mod {mod['id']}", mod["target"], mod["amount"], is_read)
    for mod, id_ in FIXED_MODS.items():
        check.need(mod in check.game["chipset_extra"][id_]["options"], f"chipset {id_}: must offer mod {mod}")


def check_companions(check):
    attackers = {f"drone {id_}": ["ATK", "ATK_SPEED"] for id_ in (0, 2, 4, 5, 7, 8, 9, 12)}
    attackers["drone 12"].append("HEAD_SHOT")
    for kind, first_text in (("drone", 0), ("pet", FIRST_PET_TEXT)):
        for id_, companion in enumerate(check.data[f"{kind}s"]):
            place = f"{kind} {id_}"
            check.text(place, first_text + id_, "drone_name", "drone_content")
            for row in companion["grade_data"][1:]:
                name = OPTION_NAME[row["grade_option"]]
                is_read = name in attackers.get(place, []) or (name in FOLDED and place in FOLDED[name][1])
                if (place, row["grade"]) in BY_GRADE:
                    is_read = name == BY_GRADE[place, row["grade"]]
                check.option(f"{place}, grade {row['grade']}", row["grade_option"], row["option_amount"], is_read)
    for id_, recipe in enumerate(check.game["pet_craft_ingredients"]):
        check.need(recipe["ingredients"], f"pet {id_}: has no recipe")
        for ingredient in recipe["ingredients"]:
            check.refers(f"pet {id_}", "chipset", ingredient["id"], check.data["chipsets"])
    farms = check.game["farming_items"]
    chipsets = {id_ for farm in farms for id_ in farm["farming_chips"][:2]}
    check.need(chipsets == set(range(40, 46)), "farming_items: must offer exactly the chipsets 40 to 45")
    drones = {farm["farming_drone"] for farm in farms}
    check.need(drones == set(range(12, 16)), "farming_items: must offer exactly the drones 12 to 15")


def check_finds(check):
    """Artifacts and events."""
    for id_, artifact in enumerate(check.data["artifacts"]):
        place = f"artifact {id_}"
        check.text(place, id_, "artifact_name", "artifact_content")
        options = [(artifact[f"option{n}"], artifact[f"option_amount{n}"]) for n in (0, 1)]
        own = {15: ["TERRARIUM"], 18: ["SET_DEF", "SET_AR"], 19: ["SET_DEF", "SET_AR"]}.get(id_, [])
        check.need(not own or any(OPTION_NAME[option] in own for option, _ in options), f"{place}: lacks {own}")
        for option, amount in (entry for entry in options if any(entry)):
            check.option(place, option, amount, OPTION_NAME[option] in ROBOT_WIDE + own)

    answers = check.game["event_select_datas"]
    for id_, answer in enumerate(answers):
        place = f"event answer {id_}"
        check.text(place, id_, "event_select_text", "event_select_result")
        check.need(len(answer["result_options"]) <= 5, f"{place}: more than five outcomes")
        for outcome in answer["result_options"]:
            immediate = OPTION["HEAL_NOW"] <= outcome["id"] <= OPTION["MEDIKIT_MAKE"]
            check.option(place, outcome["id"], outcome["amount"], immediate or OPTION_NAME[outcome["id"]] in ROBOT_WIDE)
    for id_, event in enumerate(check.game["event_datas"]):
        place = f"event {id_}"
        check.text(place, id_, "event_title", "event_content")
        check.need(len(event["event_selects"]) >= 2, f"{place}: offers no choice")
        outcomes = {OPTION_NAME[entry["id"]] for n in event["event_selects"] for entry in answers[n]["result_options"]}
        check.need(("RANDOM_ARTIFACT_COPY" in outcomes) == (id_ == 2), f"{place}: event 2 alone copies an artifact")
        check.need(("RANDOM_CHIPSET_LEVELUP" in outcomes) == (id_ in (4, 11, 14, 15, 19)),
                   f"{place}: events 4, 11, 14, 15 and 19 alone raise a chipset")


def check_growth(check):
    game, stats = check.game, check.data["stats"]
    levels = game["player1_level_exp"]
    check.need(all(a < b for a, b in zip(levels, levels[1:])), "player1_level_exp: must rise strictly")
    check.need(levels[-1] < 75000, "player1_level_exp: must end below 75,000")
    check.need(game["chipset_upgrade_limit"][4] == 22, "chipset_upgrade_limit: must end at 22")
    for name in ("chipset_upgrade_cnt", "drone_upgrade_cnt"):
        check.need(game[name][0] <= 3, f"{name}: the beginner's free draw, three copies, must pay for the first grade")
    check.need(sum(game["max_stat_level"][:16]) >= 300, "max_stat_level: the first 16 must allow 300 upgrades")
    check.need(sum(game["max_stat_level2"]) >= 80 * 6 + 3, "max_stat_level2: must allow the last chapter's upgrades")
    for id_, stat in enumerate(stats):
        check.text(f"stat {id_}", id_, "stat_name", "stat_content1", "stat_content2")
        check.need(game["max_stat_level"][id_] <= game["max_stat_level2"][id_] < len(stat["level_value"]),
                   f"stat {id_}: needs a value for every level up to its caps")
    hp, heal, critical = (stats[id_]["level_value"][0] for id_ in (0, 1, 6))
    check.need(hp > 0 and heal > 0 and critical == 150, "stats 0, 1 and 6: level 0 is the base value, 150 for stat 6")
    for id_, achievement in enumerate(game["achieve_datas"]):
        check.text(f"achievement {id_}", achievement["achieve_name_num"], "ui_script")
    for day, reward in enumerate(game["daily_reward_datas"]):
        check.need(all(entry["id"] <= 2 for entry in reward["rewards"]), f"daily reward {day}: boxes cannot be granted")
    for n in (1, 2, 3):
        for draw in game[f"first_fixed_chipset_{n}"]:
            check.refers(f"first_fixed_chipset_{n}", "chipset in a box", draw["id"], range(32))


def main(assets):
    check = Check(assets)
    check_sizes(check)
    # The other rules index the tables by fixed ids.
    if not check.faults:
        for rules in (check_monsters, check_roles, check_stages, check_story, check_chipsets, check_companions,
                      check_finds, check_growth):
            rules(check)
    if check.faults:
        sys.exit("\n".join(dict.fromkeys(check.faults)))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
