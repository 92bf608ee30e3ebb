"""Expands casts and wave patterns into the waves of every stage."""

from design_tables import FIRST_BOSS_ID, Row

PARTS = ("filler", "fast", "ranged", "star", "extra")
DEFAULT_SPREAD = 0.85
BOSS_DELAY = 1.5
SURVIVAL_ENTRY = 10
# Survival wakes these sleepers itself.
AWAKE_IN_SURVIVAL = range(123, 127)


def pack(monster, delay, count, seconds):
    interval = round(seconds / count, 2)
    return {"monster_id": monster, "spawn_delay": delay, "spawn_cnt": count, "spawn_interval": interval}


def finish_time(entry):
    return entry["spawn_delay"] + entry["spawn_cnt"] * entry["spawn_interval"]


def stays_away(row):
    """Whether a monster may never come to the robot, or cannot be killed when it does."""
    lurks = row["type"] in ("FLOWER", "HIDE_SUPER_ARMOR", "FAR_STONE_SHOOTER", "FAIRY")
    return lurks or row.whole("rooted") or row.whole("illusion_flag")


class Stages:
    def __init__(self, sources, bestiary):
        self.sources = sources
        self.bestiary = bestiary
        self.casts = sources.table("chapters")
        self.modes = sources.toml("modes")
        shapes = sources.toml("patterns")
        self.wave_kinds, self.patterns = shapes["waves"], shapes["patterns"]

    def chapters(self):
        records = []
        for index, row in enumerate(self.casts):
            count = round(self.sources.curve("wave_count", index))
            plan = {"level": index, "waves": count, "pattern": row["pattern"], "boss": row.whole("boss")}
            story = {column: row.whole(column) for column in ("start_dialog", "end_dialog")}
            records.append(self._stage(index, plan) | {"tips": row.wholes("tips")} | story)
        return records

    def epics(self):
        return [self._stage(index, plan, admits=lambda row: not stays_away(row))
                for index, plan in enumerate(self.modes["epic"])]

    def challenges_and_farming(self):
        records = []
        for boss in self.modes["challenge"]:
            level = self.bestiary.boss_rows[boss].whole("chapter")
            packs = self._packs(self.wave_kinds["mixed"], level, 0.6, 12, lambda row: not stays_away(row))
            records.append(record(len(records), [(0, packs + [pack(FIRST_BOSS_ID + boss, BOSS_DELAY, 1, 0.1)])]))
        return records + [self._stage(index, plan) for index, plan in enumerate(self.modes["farming"], len(records))]

    def gem_mines_and_survival(self):
        plans = self.modes["gem_mine"]
        # No screen offers the entries between the last mine and survival; they repeat the last mine.
        mines = [self._stage(index, plans[min(index, len(plans) - 1)]) for index in range(SURVIVAL_ENTRY)]
        survival = self._stage(SURVIVAL_ENTRY, self.modes["survival"],
                               admits=lambda row: not stays_away(row) or row.whole("id") in AWAKE_IN_SURVIVAL)
        return mines + [survival]

    def _stage(self, index, plan, admits=lambda row: True):
        """Bosses are spaced evenly, the last in the final wave. Monsters that `admits` refuses are left out."""
        where = Row({}, f"stage {index} {plan}")
        pattern = where.find(self.patterns, plan["pattern"])
        count, bosses = plan["waves"], plan.get("bosses") or [plan["boss"]]
        boss_of_wave = {count * (n + 1) // len(bosses) - 1: boss for n, boss in enumerate(bosses)}
        kinds = pattern["opening"] + pattern["cycle"] * count
        waves, wait = [], 0
        for wave in range(count):
            progress = wave / (count - 1)
            level = round(plan["level"] + (plan.get("to", plan["level"]) - plan["level"]) * progress)
            seconds = round(self.sources.curve("wave_seconds", level) * pattern.get("pace", 1))
            kind = where.find(self.wave_kinds, "escort" if wave in boss_of_wave else kinds[wave])
            packs = self._packs(kind, level, self.sources.curve("wave_ramp", progress), seconds, admits)
            if wave in boss_of_wave:
                packs.append(pack(FIRST_BOSS_ID + boss_of_wave[wave], BOSS_DELAY, 1, 0.1))
            waves.append((wait, packs))
            wait = seconds
        return record(index, waves)

    def _packs(self, kind, level, ramp, seconds, admits):
        """The threat that a part may not bring, for being capped or refused, goes to the filler."""
        cast = self.casts[level]
        budget = self.sources.curve("threat_rate", level) * ramp * seconds * kind.get("size", 1)
        span = seconds * kind.get("spread", DEFAULT_SPREAD)
        packs, left = [], budget
        for part in (part for part in PARTS[1:] if part in kind):
            row = cast.find(self.bestiary.monster_rows, cast.whole(part))
            if admits(row):
                cost = self._cost(row, level)
                count = min(max(round(budget * kind[part] / cost), 1), self.bestiary.role(row).whole("most"))
                packs.append(pack(row.whole("id"), 0.5 + 0.4 * len(packs), count, span * 0.85))
                left -= count * cost
        filler = cast.find(self.bestiary.monster_rows, cast.whole("filler"))
        packs.append(pack(filler.whole("id"), 0, max(round(left / self._cost(filler, level)), 1), span))
        elite = cast.find(self.bestiary.monster_rows, cast.whole("elite"))
        if "elite" in kind and admits(elite):
            packs.append(pack(elite.whole("id"), 1, kind["elite"], span / 2))
        return packs

    def _cost(self, row, level):
        catch_up = self.sources.balance["monsters"]["catch_up"]
        weakness = self.sources.curve("monster_hp", level) / self.sources.curve("monster_hp", row.whole("chapter"))
        return self.bestiary.role(row).number("threat") / min(weakness ** catch_up["power"], catch_up["most"])


def record(index, waves):
    """`waves` are (seconds since the previous wave, packs). The game takes a wave's last pack for its end."""
    return {
        "chapter": index,
        "tips": [],
        "waves": [
            {"wave_index": n, "wave_time": wait, "monster_packs": sorted(packs, key=finish_time)}
            for n, (wait, packs) in enumerate(waves)
        ],
        "start_dialog": 0,
        "end_dialog": 0,
    }
