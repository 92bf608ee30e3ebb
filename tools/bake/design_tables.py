"""Reads the tables of content/design, and knows the game's ids by name."""

import csv
import math
import tomllib
from pathlib import Path


def numbered(*runs):
    """Names to ids, from (first id, "NAME NAME ...") runs."""
    return {name: first + offset for first, names in runs for offset, name in enumerate(names.split())}


CHIPSET_TYPE = numbered(
    (0, "DEFAULT_GUN SNIPER SHOT_GUN PLASMA_FIELD RIFLE_GUN LAZER_BEAM TESLA_COIL FLAME_THROWER BOMBARDING SONIC_BOOM"),
    (10, "SHIELD ROCKET_PUNCH MULTISHOT ICE_PUNCH SPIN_KNIFE SPKIY_DISK LAZER_BAZOOKA OVERCLOCK DRILL_PUNCH"),
    (19, "PROTECT_DISK TURRET_RIFLE TURRET_ROCKET TURRET_ICE TURRET_BEAM TURRET_HEALING TURRET_MOVING TURRET_AGGRO"),
    (27, "TURRET_TESLA TURRET_DECOY"),
    (30, "BOOMERANG MD_DISK CALL_LIGHTNING ELECTRIC_FIELD INTERCEPTOR"),
    (40, "PASSIVE_HP PASSIVE_ATK PASSIVE_DEF"),
    (45, "PASSIVE_CRT_ATK"),
    (47, "PASSIVE_LIFE_STEAL PASSIVE_CRT_RATE PASSIVE_DODGE"),
    (52, "PASSIVE_TURRET_KIT"),
    (70, "HIGHTECH_MINE BLACK_HOLE_MINE POISON_GAS_MINE BOMBARDING_MINE"),
    (90, "DEFAULT_DRONE MEDIKIT_DRONE"),
)
MONSTER_TYPE = numbered(
    (0, "BASIC SHOOTER SUITSIDE_BOMB DEVIDER FLOWER TRI_SHOOTER RANDOM_SHOOTER HEALER"),
    (9, "SUPER_ARMOR HIDE_SUPER_ARMOR NEAR_HIDE_SHOOTER OBELISK FAR_STONE_SHOOTER ETURRET FAIRY"),
)
SKILL_TYPE = numbered(
    (0, "AIMED FIXED ALTERNATING SCATTERED FOUR_WAY CHARGE CHARGE_CHASE CHARGE_TORNADO"),
    (10, "BEAM THROW TORNADO_SINGE TORNADO_MULTI LIGHTNING_SHOT SPAWN SPAWN_BULLET"),
    (20, "JUMP_ATTACK"),
    (25, "MY_HEAL OTHER_HEAL"),
    (30, "VACCUM"),
    (35, "TELEPORT"),
    (40, "INVINCIBLE"),
)
BULLET = numbered((0, "orb ice rock ink acid tornado missile blade bomb slime lightning needle fireball mine doom"))
REWARD = numbered((0, "RUBY DATACHIP BATTERY CHIPSET_BOX DRONE_BOX"))
FIRST_BOSS_ID = 1000


class DesignError(Exception):
    """A fault in a source table; the message names the row."""


class Row(dict):
    """A row of a CSV table that knows where it came from."""

    def __init__(self, cells, place):
        super().__init__(cells)
        self.place = place

    def fault(self, message):
        return DesignError(f"{self.place}: {message}")

    def number(self, column):
        """An empty or absent cell is 0."""
        try:
            return float(self.get(column) or 0)
        except ValueError:
            raise self.fault(f"{column} is not a number") from None

    def whole(self, column):
        return int(self.number(column))

    def wholes(self, column):
        return [int(word) for word in self[column].split()]

    def between(self, column, share):
        """The value `share` of the way through an `a>b` cell. A plain number stays what it is."""
        first, _, last = (self.get(column) or "0").partition(">")
        return float(first) + (float(last or first) - float(first)) * share

    def find(self, table, key):
        """The entry of a dict or list that this row refers to."""
        if key not in (table if isinstance(table, dict) else range(len(table))):
            raise self.fault(f"`{key}` names nothing")
        return table[key]


class Sources:
    def __init__(self, folder):
        self.folder = Path(folder)
        self.balance = self.toml("balance")

    def toml(self, name):
        return tomllib.loads((self.folder / f"{name}.toml").read_text(encoding="utf-8"))

    def table(self, name):
        """The rows of <name>.csv. Lines that start with # are comments, and an `id` column must count from 0."""
        lines = (self.folder / f"{name}.csv").read_text(encoding="utf-8").splitlines()
        reader = csv.DictReader(line for line in lines if not line.startswith("#"))
        rows = [Row(cells, f"{name}.csv, row {next(iter(cells.values()))}") for cells in reader]
        for index, row in enumerate(rows):
            if None in row or None in row.values():
                raise row.fault("the cells do not match the header")
            if row.get("id", str(index)) != str(index):
                raise row.fault(f"expected id {index}")
        return rows

    def keyed(self, name):
        """The rows of a table by their first cell."""
        return {next(iter(row.values())): row for row in self.table(name)}

    def curve(self, name, x):
        """Geometric between the points of the curve, and level beyond its ends."""
        points = self.balance["curves"][name]
        x = max(x, points[0][0])
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x <= x1:
                return y0 * (y1 / y0) ** ((x - x0) / (x1 - x0))
        return points[-1][1]


def tidy(value):
    """A price or reward rounded to two figures."""
    return int(round(value, 1 - int(math.log10(value))))


def pair(id_, amount):
    return {"id": id_, "amount": amount}
