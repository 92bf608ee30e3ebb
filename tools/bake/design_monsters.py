"""Gives the rosters their numbers, from each row's role and the curves at its chapter."""

from design_tables import BULLET, FIRST_BOSS_ID, MONSTER_TYPE, SKILL_TYPE

# The damage that nothing dodges or blocks.
DOOM = 9999
HEALS = ("MY_HEAL", "OTHER_HEAL")
SKILL_SLOTS = 3


class Bestiary:
    """The monster, boss and skill records. Every use of a skill gets a record of its own, scaled to its owner."""

    def __init__(self, sources):
        self.sources = sources
        self.roles = sources.keyed("roles")
        self.skill_rows = sources.keyed("skills")
        self.monster_rows = sources.table("monsters")
        self.boss_rows = sources.table("bosses")
        self.skills = []
        self.monsters = [self._record(row, 0, "monster_hp") for row in self.monster_rows]
        self.bosses = [self._record(row, FIRST_BOSS_ID, "boss_hp") for row in self.boss_rows]

    def role(self, row):
        return row.find(self.roles, row["role"])

    def _record(self, row, first_id, hp_curve):
        role = self.role(row)
        threat = role.number("threat")

        def curve(name):
            return self.sources.curve(name, row.whole("chapter"))

        hp = round(curve(hp_curve) * role.number("hp"))
        skills = [self._add_skill(row, use, hp) for use in row["skills"].split()]
        if len(skills) > SKILL_SLOTS:
            raise row.fault(f"more than {SKILL_SLOTS} skills")
        skills += [-1] * (SKILL_SLOTS - len(skills))
        return {
            "id": first_id + row.whole("id"),
            "hp": hp,
            "move_speed": 0 if row.whole("rooted") else curve("monster_speed") * role.number("speed"),
            "collision_interval": 1,
            "collision_dmg": round(curve("monster_damage") * role.number("damage")),
            "def": int(curve("monster_hp") * role.number("def")),
            "exp": round(curve("monster_exp") * threat),
            "type": row.find(MONSTER_TYPE, row["type"]),
            "bullet_interval": role.number("shot_interval") if row["shot"] else 0,
            "bullet_speed": curve("shot_speed") * role.number("shot_speed") if row["shot"] else 0,
            "bullet_dmg": round(curve("monster_damage") * role.number("shot_damage")),
            "bullet_range": role.number("range"),
            "etc_value": row.find(BULLET, row["shot"]) if row["shot"] else row.whole("split"),
            "medikit_drop_rate": curve("medikit_rate") * threat,
            "ruby_drop_rate": curve("ruby_rate") * threat,
            "chipset_drop_rate": curve("farming_rate") * threat,
            **{f"skill_id{slot}": skill for slot, skill in enumerate(skills, 1)},
        }

    def _add_skill(self, owner, use, owner_hp):
        name, _, argument = use.partition(":")
        row = owner.find(self.skill_rows, name)
        damage = self.sources.curve("monster_damage", owner.whole("chapter"))
        unit = owner_hp if row["type"] in HEALS else damage
        fires = argument in BULLET
        speed = self.sources.curve("shot_speed", owner.whole("chapter")) if fires else 1
        self.skills.append({
            "id": len(self.skills),
            "type": row.find(SKILL_TYPE, row["type"]),
            "interval": row.number("interval") * self.role(owner).number("skill_pace"),
            "dmg": DOOM if row["damage"] == "doom" else round(unit * row.number("damage")),
            "value1": int(argument) if argument.isdigit() else owner.find(BULLET, argument) if argument else 0,
            "value2": round(damage * row.number("area")) if row["area"] else row.whole("value2"),
            "value3": row.whole("value3"),
            "fvalue1": row.number("fvalue1"),
            "fvalue2": row.number("fvalue2") * speed,
            "fvalue3": row.number("fvalue3"),
        })
        return len(self.skills) - 1

    def hard_monsters(self):
        hard = self.sources.balance["monsters"]
        factors = {"hp": hard["hard_hp"], "collision_dmg": hard["hard_damage"], "bullet_dmg": hard["hard_damage"]}
        return [row | {field: round(row[field] * by) for field, by in factors.items()} for row in self.monsters]

    def hard_skills(self):
        factor = self.sources.balance["monsters"]["hard_damage"]
        return [row if row["dmg"] == DOOM else row | {"dmg": round(row["dmg"] * factor)} for row in self.skills]


def template(row, first_id):
    """What the game needs to build a monster's body."""
    flags = ("elite_flag", "no_headshot_flag", "fast_recovery", "illusion_flag", "rooted")
    return {
        "id": first_id + row.whole("id"),
        "name": row["name"],
        **{column: row.number(column) for column in ("radius", "time_move_up_amount", "aura_radius")},
        **{column: bool(row.whole(column)) for column in flags},
        "split_count": row.whole("split_count"),
    }
