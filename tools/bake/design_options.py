"""Item options: their ids, and on which items the game reads each of them."""

from design_tables import CHIPSET_TYPE, numbered

OPTION = numbered(
    (0, "ATK ATK_SPEED SPLASH_RANGE CRT_ATK CRT_RATE HP_STOLEN COOL_TIME ATK_RANGE"),
    (10, "ALL_ATK ALL_ATK_SPEED ALL_SPLASH_RANGE ALL_CRT_ATK ALL_CRT_RATE ALL_HP_STOLEN ALL_HP_STOLEN_GUN GUN_ATK"),
    (18, "ROCKET_ATK INTERCEPTER_ATK HP HP_HEAL_MEDIKIT HP_HEAL_SEC DEF DISTANCE_DEF DODGE AILMENT_RESIST SET_DEF"),
    (28, "SET_AR"),
    (30, "MOVE_SPEED DATACHIP_ADD FIERCING_BULLET_PER SLOW_BULLET_PER ADD_GAS_TIME ADD_INVINCIBLE_TIME"),
    (36, "OVERCLOCK_RATE OVERCLOCK_ADD_HALF_SEC"),
    (40, "PIERCING DOUBLE_SHOT ADD_BEAM ADD_CIRCLE CIRCLE_SPEED ONE_ENEMY_FIRST SHIELD_TIME BLACKHOLE_TIME"),
    (48, "TESLA_ENEMY_ADD DEF2 ATK_MAXHP ADD_MEDIKIT CHANGE_FANCY_MEDIKIT IGNORE_DEF ADD_MULTI_SHOT AR_SHIELD"),
    (56, "TERRARIUM ATTACK_CNT_ADD BAZOOCA_ADD2SEC AGGRO_HP_ADD HEAD_SHOT STUN_SHOT ICE_LIFETIME FLAME_ATK"),
    (64, "POISON_ATK SHIELD_ATK SACRIPICE_MB THREE_MINE ADD_INTERCEPTOR"),
    (71, "TURRET_BUFF TURRET_ATK_SPEED TURRET_BUFF_SPEED TURRET_LIFETIME TURRET_COOLTIME TURRET_RANGE"),
    (80, "DRONE_ATK DRONE_BUFF DRONE_ATK_SPEED DRONE_BUFF_SPEED"),
    (90, "HEAL_NOW RANDOM_CHIPSET_LEVELUP RANDOM_ARTIFACT_COPY RANDOM_ARTIFACT_GET MEDIKIT_MAKE RUBY_ADD"),
    # Ids that the game gives no meaning: they only pick the text of a companion's grade.
    (38, "HEAL_SHARE"),
    (69, "EXTRA_MINE"),
)

# Summed over every active chipset's grades, the artifacts and the event outcomes.
ROBOT_WIDE = """ALL_ATK ALL_ATK_SPEED ALL_CRT_ATK ALL_CRT_RATE ALL_HP_STOLEN HP HP_HEAL_MEDIKIT DEF DISTANCE_DEF DODGE
    AILMENT_RESIST MOVE_SPEED DATACHIP_ADD ATK_MAXHP ADD_MEDIKIT TURRET_ATK_SPEED RUBY_ADD""".split()


def types(names):
    return {CHIPSET_TYPE[name] for name in names.split()}


TURRETS = set(range(20, 29))
MINES = set(range(70, 74))
BULLETS = types("DEFAULT_GUN SNIPER SHOT_GUN RIFLE_GUN MULTISHOT SPIN_KNIFE ROCKET_PUNCH ICE_PUNCH DRILL_PUNCH")
BULLETS |= types("BOOMERANG INTERCEPTOR")
AREAS = types("PLASMA_FIELD ELECTRIC_FIELD FLAME_THROWER BOMBARDING CALL_LIGHTNING SONIC_BOOM")
DISKS = types("SPKIY_DISK MD_DISK")
TIMED = BULLETS | AREAS | types("LAZER_BEAM TESLA_COIL LAZER_BAZOOKA")
WEAPONS = TIMED | DISKS | MINES | types("TURRET_DECOY")
CRITICAL = (WEAPONS - types("FLAME_THROWER")) | types("TURRET_RIFLE TURRET_ROCKET TURRET_ICE TURRET_BEAM TURRET_TESLA")

# The chipset types that read an option of their own grades or mod.
READ_BY_TYPES = {
    "ATK": WEAPONS,
    "ATK_SPEED": TIMED,
    "CRT_ATK": CRITICAL,
    "CRT_RATE": CRITICAL,
    "HP_STOLEN": BULLETS | DISKS | types("TESLA_COIL PLASMA_FIELD ELECTRIC_FIELD SONIC_BOOM"),
    "SPLASH_RANGE": AREAS | {70, 71, 72} | types("ROCKET_PUNCH ICE_PUNCH TURRET_ROCKET TURRET_ICE"),
    "COOL_TIME": MINES | types("SHIELD OVERCLOCK"),
    "FIERCING_BULLET_PER": BULLETS,
    "SLOW_BULLET_PER": BULLETS | types("LAZER_BEAM SONIC_BOOM"),
    "ADD_GAS_TIME": types("BLACK_HOLE_MINE POISON_GAS_MINE"),
    "PIERCING": types("DEFAULT_GUN SHOT_GUN ROCKET_PUNCH ICE_PUNCH"),
    "DOUBLE_SHOT": types("DEFAULT_GUN SHOT_GUN BOMBARDING ROCKET_PUNCH ICE_PUNCH CALL_LIGHTNING BOOMERANG"),
    "ADD_BEAM": types("TURRET_BEAM"),
    "ADD_CIRCLE": DISKS | types("PROTECT_DISK"),
    "CIRCLE_SPEED": DISKS | types("PROTECT_DISK SPIN_KNIFE"),
    "ONE_ENEMY_FIRST": types("LAZER_BEAM"),
    "SHIELD_TIME": types("SHIELD OVERCLOCK"),
    "TESLA_ENEMY_ADD": types("TESLA_COIL"),
    "ADD_MULTI_SHOT": types("MULTISHOT"),
    "ATTACK_CNT_ADD": types("DRILL_PUNCH"),
    "AGGRO_HP_ADD": types("TURRET_AGGRO TURRET_DECOY"),
    "HEAD_SHOT": types("SNIPER RIFLE_GUN DRILL_PUNCH"),
    "ICE_LIFETIME": types("TURRET_ICE ICE_PUNCH"),
    "SHIELD_ATK": types("LAZER_BAZOOKA"),
    "ADD_INTERCEPTOR": types("INTERCEPTOR"),
    "TURRET_BUFF": TURRETS - types("TURRET_DECOY"),
    "TURRET_LIFETIME": TURRETS,
    "TURRET_COOLTIME": TURRETS,
    "TURRET_RANGE": types("TURRET_HEALING TURRET_MOVING"),
}

# The game sums only damage, attack speed and headshots over a companion's grades; the rest it reads from the fields
# of the grade's row. So these options are added into a field when baking: option -> (field, who reads it).
FOLDED = {
    "COOL_TIME": ("timer", ["drone 1", "drone 13"]),
    "IGNORE_DEF": ("fvalue1", ["drone 3"]),
    "TURRET_LIFETIME": ("fvalue1", ["drone 6"]),
    "AILMENT_RESIST": ("value1", ["drone 10", "pet 3"]),
    "EXTRA_MINE": ("value1", ["drone 11", "pet 4"]),
    "GUN_ATK": ("value1", ["drone 14", "pet 1"]),
    "INTERCEPTER_ATK": ("value1", ["drone 15"]),
    "HP": ("value1", ["pet 0"]),
    "MOVE_SPEED": ("value2", ["pet 0", "pet 3"]),
    "DEF": ("value1", ["pet 2"]),
    "DISTANCE_DEF": ("value2", ["pet 2"]),
    "RUBY_ADD": ("value3", ["pet 3"]),
    "THREE_MINE": ("value2", ["pet 4"]),
    "OVERCLOCK_RATE": ("value1", ["pet 5"]),
    "OVERCLOCK_ADD_HALF_SEC": ("fvalue1", ["pet 5"]),
    "ROCKET_ATK": ("value1", ["pet 6"]),
}

# What the game grants by a companion's grade alone: (companion, grade) -> the option that says so.
BY_GRADE = {
    ("drone 1", 4): "CHANGE_FANCY_MEDIKIT",
    ("drone 10", 4): "AR_SHIELD",
    ("drone 13", 3): "HEAL_SHARE",
    ("drone 13", 4): "TERRARIUM",
    ("drone 15", 1): "ADD_INTERCEPTOR",
    ("drone 15", 2): "ADD_INTERCEPTOR",
    ("drone 15", 3): "ADD_INTERCEPTOR",
    ("pet 1", 4): "SACRIPICE_MB",
    ("pet 3", 1): "AR_SHIELD",
    ("pet 6", 4): "SACRIPICE_MB",
}


def read_options(row, column):
    """The (name, amount) pairs of a cell such as `ATK 20; PIERCING`."""
    options = []
    for entry in row[column].split(";"):
        name, _, amount = entry.strip().partition(" ")
        row.find(OPTION, name)
        options.append((name, int(amount or 0)))
    return options
