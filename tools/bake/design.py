"""Bakes the tables of content/design into design.json (the game's DataSO) and templates.json.

usage: design.py SOURCE_DIR OUTPUT_DIR
"""

import json
import sys
from itertools import accumulate
from pathlib import Path

import design_items as items
from design_monsters import Bestiary, template
from design_stages import Stages
from design_tables import FIRST_BOSS_ID, REWARD, DesignError, Sources, pair, tidy

TOP_RUN_LEVEL = 66
LAB_UPGRADES = 300
ITEM_LEVELS = 24
FIRST_ACHIEVEMENT_TEXT = 110
# Seconds before a dialog's first line and its later ones, and for which each stays.
FIRST_LINE_DELAY, LINE_DELAY, LINE_TIME = 0.8, 0.1, 3


def goods(text):
    return [pair(REWARD[name], int(amount)) for name, amount in map(str.split, text.split(";"))]


def ruby_steps(steps):
    return [
        {"index": index, "target_value": target, "rewards": [pair(REWARD["RUBY"], rubies)]}
        for index, (target, rubies) in enumerate(steps)
    ]


def achievement(index, ladder):
    (first, last), targets = ladder["rubies"], ladder["targets"]
    steps = [(target, tidy(first * (last / first) ** (n / (len(targets) - 1)))) for n, target in enumerate(targets)]
    return {
        "achieve_id": index,
        "achieve_categroy": 0,
        "achieve_name_num": FIRST_ACHIEVEMENT_TEXT + index,
        "reward_datas": ruby_steps(steps),
    }


def dialog(row):
    lines = [
        {"id": line, "delay_time": LINE_DELAY if n else FIRST_LINE_DELAY, "show_time": LINE_TIME}
        for n, line in enumerate(row.wholes("lines"))
    ]
    return {"d_id": row.whole("id"), "d_texts": lines}


def game_inform(sources, stages):
    balance, rewards, modes = sources.balance, sources.toml("rewards"), stages.modes
    stats, answers = sources.table("stats"), sources.table("events")
    level_steps = [round(sources.curve("level_step", level)) for level in range(1, TOP_RUN_LEVEL)]

    def level_prices(factor):
        return [tidy(sources.curve("chipset_price", level) * factor) for level in range(ITEM_LEVELS)]

    return {
        "version": 1,
        "charge_battery30_price": balance["prices"]["energy_refill"],
        "player1_level_exp": [0, *accumulate(level_steps, initial=1)],
        "novice_rewards": rewards["novice"],
        "epic_rewards": rewards["epic"],
        "stat_upgrade_prices": [tidy(sources.curve("stat_price", made)) for made in range(LAB_UPGRADES)],
        "chipset_upgrade_cnt": balance["grades"]["chipset_copies"],
        "chipset_upgrade_limit": balance["grades"]["level_limit"],
        "chipset_plus_prices": level_prices(1),
        "hchipset_plus_prices": level_prices(balance["prices"]["hchipset"]),
        "drone_upgrade_cnt": balance["grades"]["drone_copies"],
        "drone_plus_prices": level_prices(balance["prices"]["drone"]),
        "daily_reward_ids": list(range(len(rewards["daily"]))),
        "chapter_bgm_index": [row.whole("music") for row in stages.casts],
        "epic_bgm_index": [plan["music"] for plan in modes["epic"]],
        "achieve_datas": [achievement(*entry) for entry in enumerate(rewards["achievements"])],
        "daily_reward_datas": [{"reward_id": day, "rewards": goods(text)} for day, text in enumerate(rewards["daily"])],
        "event_datas": items.events(answers),
        "event_select_datas": [items.answer(row) for row in answers],
        "atk_speed_ranges": balance["words"]["attack_speed"],
        "growth_fund_data": ruby_steps(rewards["growth"][0]),
        "growth2_fund_data": ruby_steps(rewards["growth"][1]),
        "growth3_fund_data": ruby_steps(rewards["growth"][2]),
        "daily_shop_data": [
            {"index": n, "discount": row["discount"], "buy_need": goods(row["pay"])[0], "buy_get": goods(row["get"])[0]}
            for n, row in enumerate(rewards["daily_shop"])
        ],
        "dialog_data": [dialog(row) for row in sources.table("dialogs")],
        "push_contents": [],
        "daily_gem_mine_open_chapter": [plan["opens"] for plan in modes["gem_mine"]],
        "daily_gem_mine_big_jewel_rate": [plan["big_gems"] for plan in modes["gem_mine"]],
        "max_stat_level": [row.whole("max") for row in stats],
        "max_stat_level2": [row.whole("max2") for row in stats],
        "chipset_extra": [{"id": row.whole("id"), "options": row.wholes("mods")} for row in sources.table("chipsets")],
        "mod_option": [items.mod(row) for row in sources.table("mods")],
        "pet_craft_ingredients": [items.recipe(row) for row in sources.table("pets")],
        "farming_items": [
            {"farm_level": level, "farming_chips": plan["chipsets"], "farming_drone": plan["drone"]}
            for level, plan in enumerate(modes["farming"])
        ],
        **{
            f"first_fixed_chipset_{n}": [pair(*draw) for draw in draws]
            for n, draws in enumerate(rewards["first_draws"], 1)
        },
    }


def design(sources, bestiary, stages):
    return {
        "artifacts": [items.artifact(row) for row in sources.table("artifacts")],
        "bosses": bestiary.bosses,
        "monsters": bestiary.monsters,
        "monsters_b": bestiary.hard_monsters(),
        "monster_skills": bestiary.skills,
        "monster_skills_b": bestiary.hard_skills(),
        "chipsets": [items.chipset(row) for row in sources.table("chipsets")],
        "drones": [items.companion(row) for row in sources.table("drones")],
        "pets": [items.companion(row) for row in sources.table("pets")],
        "stats": [items.stat(row) for row in sources.table("stats")],
        "chapterInformData": {"version": 1, "chapters": stages.chapters()},
        "epicInformData": {"version": 1, "chapters": stages.epics()},
        "bcInformData": {"version": 1, "chapters": stages.challenges_and_farming()},
        "gemmineInformData": {"version": 1, "chapters": stages.gem_mines_and_survival()},
        "gameInform": game_inform(sources, stages),
    }


def templates(bestiary, stages):
    return {
        "monsters": [template(row, 0) for row in bestiary.monster_rows],
        "bosses": [template(row, FIRST_BOSS_ID) for row in bestiary.boss_rows],
        "chapter_boss": [row.whole("boss") for row in stages.casts],
        "challenge_boss": stages.modes["challenge"],
    }


def shortened(value):
    """The same data with every real number cut to three decimals."""
    if isinstance(value, dict):
        return {key: shortened(entry) for key, entry in value.items()}
    if isinstance(value, list):
        return [shortened(entry) for entry in value]
    if isinstance(value, float):
        return int(value) if value.is_integer() else round(value, 3)
    return value


def main(source, output):
    sources = Sources(source)
    bestiary = Bestiary(sources)
    stages = Stages(sources, bestiary)
    baked = {"design": design(sources, bestiary, stages), "templates": templates(bestiary, stages)}
    output.mkdir(parents=True, exist_ok=True)
    for name, data in baked.items():
        (output / f"{name}.json").write_text(json.dumps(shortened(data), separators=(",", ":")), encoding="utf-8")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(*map(Path, sys.argv[1:]))
    except DesignError as error:
        sys.exit(str(error))
