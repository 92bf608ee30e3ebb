#pragma once

// The ids that design data, saves and code agree on.

namespace dz {

/// Index of `DataSO::chipsets` and of the per-chipset arrays of the save and run records.
namespace CHIPSET_ID {
inline constexpr int DEFUALT_GUN = 0;
inline constexpr int RIFLE_GUN = 1;
inline constexpr int ROCKET_PUNCH = 2;
inline constexpr int BIG_BATTERY = 3;
inline constexpr int ATK_UP = 4;
inline constexpr int DEF_UP = 5;
inline constexpr int MULTISHOT_GUN = 6;
inline constexpr int SPIN_KNIFE = 7;
inline constexpr int CRT_ATK_UP = 8;
inline constexpr int POISON_GAS_MINE = 9;
inline constexpr int TURRET_GUN = 10;
inline constexpr int SPIKY_DISK = 11;
inline constexpr int SHOT_GUN = 12;
inline constexpr int LIFE_STOLEN = 13;
inline constexpr int HIGHTECH_MINE = 14;
inline constexpr int TURRET_ROCKET = 15;
inline constexpr int BOMBARDING = 16;
inline constexpr int CRT_RATE_UP = 17;
inline constexpr int FLAME_THROWER = 18;
inline constexpr int TURRET_ICE = 19;
inline constexpr int SNIPER_RIFLE = 20;
inline constexpr int DODGE_UP = 21;
inline constexpr int LAZER_GUN = 22;
inline constexpr int TURRET_BEAM = 23;
inline constexpr int SHILED = 24;
inline constexpr int ICE_PUNCH = 25;
inline constexpr int TESLA_COIL = 26;
inline constexpr int TURRET_HEALING = 27;
inline constexpr int PLASMA_FIELD = 28;
inline constexpr int SONIC_BOOM = 29;
inline constexpr int BLACK_HOLE_MINE = 30;
inline constexpr int TURRET_OVERKIT = 31;
inline constexpr int LAZER_BAZOOKA = 32;
inline constexpr int BOMBARD_MINE = 33;
inline constexpr int TURRET_MOVING = 34;
inline constexpr int TURRET_AGGRO = 35;
inline constexpr int OVERCLOCK = 36;
inline constexpr int DRILL_PUNCH = 37;
inline constexpr int PROTECT_CIRCLE = 38;
inline constexpr int TURRET_TESLA = 39;
inline constexpr int BOOMERANG = 40;
inline constexpr int MD_DISK = 41;
inline constexpr int TURRET_DECOY = 42;
inline constexpr int CALL_LIGHTNING = 43;
inline constexpr int ELECTRIC_FIELD = 44;
inline constexpr int INTERCEPTOR = 45;
}  // namespace CHIPSET_ID

/// How a chipset or a drone behaves. The codes have gaps.
namespace CHIPSET_TYPE {
inline constexpr int DEFAULT_GUN = 0;
inline constexpr int SNIPER = 1;
inline constexpr int SHOT_GUN = 2;
inline constexpr int PLASMA_FIELD = 3;
inline constexpr int RIFLE_GUN = 4;
inline constexpr int LAZER_BEAM = 5;
inline constexpr int TESLA_COIL = 6;
inline constexpr int FLAME_THROWER = 7;
inline constexpr int BOMBARDING = 8;
inline constexpr int SONIC_BOOM = 9;
inline constexpr int SHIELD = 10;
inline constexpr int ROCKET_PUNCH = 11;
inline constexpr int MULTISHOT = 12;
inline constexpr int ICE_PUNCH = 13;
inline constexpr int SPIN_KNIFE = 14;
inline constexpr int SPKIY_DISK = 15;
inline constexpr int LAZER_BAZOOKA = 16;
inline constexpr int OVERCLOCK = 17;
inline constexpr int DRILL_PUNCH = 18;
inline constexpr int PROTECT_DISK = 19;
inline constexpr int TURRET_RIFLE = 20;
inline constexpr int TURRET_ROCKET = 21;
inline constexpr int TURRET_ICE = 22;
inline constexpr int TURRET_BEAM = 23;
inline constexpr int TURRET_HEALING = 24;
inline constexpr int TURRET_MOVING = 25;
inline constexpr int TURRET_AGGRO = 26;
inline constexpr int TURRET_TESLA = 27;
inline constexpr int TURRET_DECOY = 28;
inline constexpr int BOOMERANG = 30;
inline constexpr int MD_DISK = 31;
inline constexpr int CALL_LIGHTNING = 32;
inline constexpr int ELECTRIC_FIELD = 33;
inline constexpr int INTERCEPTOR = 34;
inline constexpr int HIGHTECH_MINE = 70;
inline constexpr int BLACK_HOLE_MINE = 71;
inline constexpr int POISON_GAS_MINE = 72;
inline constexpr int BOMBARDING_MINE = 73;
inline constexpr int DEFAULT_DRONE = 90;
inline constexpr int MEDIKIT_DRONE = 91;
}  // namespace CHIPSET_TYPE

/// What a grade, mod, artifact or event adds. An id in one of the gaps matches nothing.
namespace ITEM_OPTION_ID {
inline constexpr int ATK = 0;
inline constexpr int ATK_SPEED = 1;
inline constexpr int SPLASH_RANGE = 2;
inline constexpr int CRT_ATK = 3;
inline constexpr int CRT_RATE = 4;
inline constexpr int HP_STOLEN = 5;
inline constexpr int COOL_TIME = 6;
inline constexpr int ATK_RANGE = 7;
inline constexpr int ALL_ATK = 10;
inline constexpr int ALL_ATK_SPEED = 11;
inline constexpr int ALL_SPLASH_RANGE = 12;
inline constexpr int ALL_CRT_ATK = 13;
inline constexpr int ALL_CRT_RATE = 14;
inline constexpr int ALL_HP_STOLEN = 15;
inline constexpr int ALL_HP_STOLEN_GUN = 16;
inline constexpr int GUN_ATK = 17;
inline constexpr int ROCKET_ATK = 18;
inline constexpr int INTERCEPTER_ATK = 19;
inline constexpr int HP = 20;
inline constexpr int HP_HEAL_MEDIKIT = 21;
inline constexpr int HP_HEAL_SEC = 22;
inline constexpr int DEF = 23;
inline constexpr int DISTANCE_DEF = 24;
inline constexpr int DODGE = 25;
inline constexpr int AILMENT_RESIST = 26;
inline constexpr int SET_DEF = 27;
inline constexpr int SET_AR = 28;
inline constexpr int MOVE_SPEED = 30;
inline constexpr int DATACHIP_ADD = 31;
inline constexpr int FIERCING_BULLET_PER = 32;
inline constexpr int SLOW_BULLET_PER = 33;
inline constexpr int ADD_GAS_TIME = 34;
inline constexpr int ADD_INVINCIBLE_TIME = 35;
inline constexpr int OVERCLOCK_RATE = 36;
inline constexpr int OVERCLOCK_ADD_HALF_SEC = 37;
inline constexpr int PIERCING = 40;
inline constexpr int DOUBLE_SHOT = 41;
inline constexpr int ADD_BEAM = 42;
inline constexpr int ADD_CIRCLE = 43;
inline constexpr int CIRCLE_SPEED = 44;
inline constexpr int ONE_ENEMY_FIRST = 45;
inline constexpr int SHIELD_TIME = 46;
inline constexpr int BLACKHOLE_TIME = 47;
inline constexpr int TESLA_ENEMY_ADD = 48;
inline constexpr int DEF2 = 49;
inline constexpr int ATK_MAXHP = 50;
inline constexpr int ADD_MEDIKIT = 51;
inline constexpr int CHANGE_FANCY_MEDIKIT = 52;
inline constexpr int IGNORE_DEF = 53;
inline constexpr int ADD_MULTI_SHOT = 54;
inline constexpr int AR_SHIELD = 55;
inline constexpr int TERRARIUM = 56;
inline constexpr int ATTACK_CNT_ADD = 57;
inline constexpr int BAZOOCA_ADD2SEC = 58;
inline constexpr int AGGRO_HP_ADD = 59;
inline constexpr int HEAD_SHOT = 60;
inline constexpr int STUN_SHOT = 61;
inline constexpr int ICE_LIFETIME = 62;
inline constexpr int FLAME_ATK = 63;
inline constexpr int POISON_ATK = 64;
inline constexpr int SHIELD_ATK = 65;
inline constexpr int SACRIPICE_MB = 66;
inline constexpr int THREE_MINE = 67;
inline constexpr int ADD_INTERCEPTOR = 68;
inline constexpr int TURRET_BUFF = 71;
inline constexpr int TURRET_ATK_SPEED = 72;
inline constexpr int TURRET_BUFF_SPEED = 73;
inline constexpr int TURRET_LIFETIME = 74;
inline constexpr int TURRET_COOLTIME = 75;
inline constexpr int TURRET_RANGE = 76;
inline constexpr int DRONE_ATK = 80;
inline constexpr int DRONE_BUFF = 81;
inline constexpr int DRONE_ATK_SPEED = 82;
inline constexpr int DRONE_BUFF_SPEED = 83;
inline constexpr int HEAL_NOW = 90;
inline constexpr int RANDOM_CHIPSET_LEVELUP = 91;
inline constexpr int RANDOM_ARTIFACT_COPY = 92;
inline constexpr int RANDOM_ARTIFACT_GET = 93;
inline constexpr int MEDIKIT_MAKE = 94;
inline constexpr int RUBY_ADD = 95;
}  // namespace ITEM_OPTION_ID

/// Index of `DataSO::stats` and of `PlayerData::stat_level`. From `PROTECT` on they are the hidden stats.
namespace STAT_ID {
inline constexpr int HP = 0;
inline constexpr int HEAL_MEDIKIT = 1;
inline constexpr int HEAL_PER_SEC = 2;
inline constexpr int DEF = 3;
inline constexpr int ATK = 4;
inline constexpr int CRT_RATE = 5;
inline constexpr int CRT_ATK = 6;
inline constexpr int ADD_DATACHIP = 7;
inline constexpr int D_DEF = 8;
inline constexpr int DRONE_ATK = 9;
inline constexpr int TURRET_ATK = 10;
inline constexpr int TURRET_TIME = 11;
inline constexpr int DODGE = 12;
inline constexpr int HP_STOLEN = 13;
inline constexpr int MOVE_SPEED = 14;
inline constexpr int EXTRA_CHIPSET_SELECT = 15;
inline constexpr int PROTECT = 16;
inline constexpr int REDUCE_STUN_TIME = 17;
inline constexpr int ADD_SLOW_TIME = 18;
inline constexpr int ADD_RUBY_RATE = 19;
}  // namespace STAT_ID

/// `MonsterInform::type`
namespace MONSTER_TYPE {
inline constexpr int BASIC = 0;
inline constexpr int SHOOTER = 1;
inline constexpr int SUITSIDE_BOMB = 2;
inline constexpr int DEVIDER = 3;
inline constexpr int FLOWER = 4;
inline constexpr int TRI_SHOOTER = 5;
inline constexpr int RANDOM_SHOOTER = 6;
inline constexpr int HEALER = 7;
inline constexpr int SUPER_ARMOR = 9;
inline constexpr int HIDE_SUPER_ARMOR = 10;
inline constexpr int NEAR_HIDE_SHOOTER = 11;
inline constexpr int OBELISK = 12;
inline constexpr int FAR_STONE_SHOOTER = 13;
inline constexpr int ETURRET = 14;
inline constexpr int FAIRY = 15;
}  // namespace MONSTER_TYPE

/// `MonsterSkillInform::type`
namespace MONSTER_SKILL_TYPE {
inline constexpr int CHARGE = 5;
inline constexpr int CHARGE_CHASE = 6;
inline constexpr int CHARGE_TORNADO = 7;
inline constexpr int BEAM = 10;
inline constexpr int THROW = 11;
inline constexpr int TORNADO_SINGE = 12;
inline constexpr int TORNADO_MULTI = 13;
inline constexpr int LIGHTNING_SHOT = 14;
inline constexpr int SPAWN = 15;
inline constexpr int SPAWN_BULLET = 16;
inline constexpr int JUMP_ATTACK = 20;
inline constexpr int MY_HEAL = 25;
inline constexpr int OTHER_HEAL = 26;
inline constexpr int VACCUM = 30;
inline constexpr int TELEPORT = 35;
inline constexpr int INVINCIBLE = 40;
}  // namespace MONSTER_SKILL_TYPE

/// Index of `GameInform::achieve_datas` and of the save record's achievement arrays.
namespace ACHIEVE_ID {
inline constexpr int DAILY_REWARD_CNT = 0;
inline constexpr int PLAY_CHAPTER_CNT = 1;
inline constexpr int KILL_ENEMY_CNT = 2;
inline constexpr int CLEAR_CHAPTER_CNT = 3;
inline constexpr int EXTRACT_CNT = 4;
inline constexpr int STAT_UPGRADE_CNT = 5;
inline constexpr int CHIPSET_ENFORCE_CNT = 6;
inline constexpr int CHIPSET_UPGRADE_CNT = 7;
inline constexpr int DRONE_ENFORCE_CNT = 8;
inline constexpr int DRONE_UPGRADE_CNT = 9;
}  // namespace ACHIEVE_ID

/// `IdAmount::id` of rewards and shop goods.
namespace REWARD_ITEM_ID {
inline constexpr int RUBY = 0;
inline constexpr int DATACHIP = 1;
inline constexpr int BATTERY = 2;
inline constexpr int CHIPSET_BOX = 3;
inline constexpr int DRONE_BOX = 4;
}  // namespace REWARD_ITEM_ID

/// The mode of a run.
namespace PLAY_TYPE {
inline constexpr int CHAPTER = 0;
inline constexpr int BOSS_CHALENGE = 1;
inline constexpr int GEM_MINE = 2;
inline constexpr int SURVIVAL = 3;
inline constexpr int FARMING_DUNGEON = 4;
}  // namespace PLAY_TYPE

/// Numbers for languages. The choice of language itself goes by code; see language.h.
namespace LANGUAGE_NUM {
inline constexpr int ENGLISH = 0;
inline constexpr int KOREAN = 1;
inline constexpr int JAPANESE = 2;
inline constexpr int GERMAN = 3;
inline constexpr int ITALIAN = 4;
inline constexpr int FRENCH = 5;
inline constexpr int SPANISH = 6;
inline constexpr int PROTUEGUESE = 7;
inline constexpr int CHINESE_TR = 8;
inline constexpr int CHINESE_S = 9;
}  // namespace LANGUAGE_NUM

/// Caps of option sums, in percent.
namespace MAX_VALUE {
inline constexpr float DISTANCE_DEF = 100;
inline constexpr float TURRET_ATK_SPEED_BUFF = 50;
inline constexpr float ATK_SPEED = 60;
inline constexpr float TURRET_COOLTIME_BUFF = 60;
}  // namespace MAX_VALUE

/// Chapters from this index up are not released.
namespace GLOBAL_VAR {
inline constexpr int LAST_OPEN_CHAPTER = 80;
}  // namespace GLOBAL_VAR

/// Index of `DataSO::drones`, named by what each does.
namespace DRONE_ID {
inline constexpr int SHOOTER = 0;
inline constexpr int MEDIKIT = 1;
inline constexpr int ICE_SHOOTER = 2;
inline constexpr int DEF_BREAKER = 3;
inline constexpr int ORBIT = 4;
inline constexpr int TRIPLE_SHOOTER = 5;
inline constexpr int TURRET_TIME = 6;
inline constexpr int BEAM = 7;
inline constexpr int ORBIT2 = 8;
inline constexpr int ORBIT_ICE = 9;
inline constexpr int SLOW_SHIELD = 10;
inline constexpr int MINE_LAUNCHER = 11;
inline constexpr int HEADSHOT = 12;
inline constexpr int HEALER = 13;
inline constexpr int GUN_ATK = 14;
inline constexpr int INTERCEPTOR_ATK = 15;
}  // namespace DRONE_ID

/// Index of `DataSO::pets`, named by what each does.
namespace PET_ID {
inline constexpr int MAX_HP = 0;
inline constexpr int GUN_ATK = 1;
inline constexpr int DISTANCE_DEF = 2;
inline constexpr int SLOW_SHIELD = 3;
inline constexpr int MINE_LAUNCHER = 4;
inline constexpr int HEADSHOT_OVERCLOCK = 5;
inline constexpr int PUNCH_ATK = 6;
}  // namespace PET_ID

/// The two artifacts that form a set.
namespace ARTIFACT_ID {
inline constexpr int SET_FIRST = 18;
inline constexpr int SET_SECOND = 19;
}  // namespace ARTIFACT_ID

/// An empty slot, or the grade of an item that is not owned.
inline constexpr int kNone = -1;
inline constexpr int kMaxGrade = 4;
/// The highest enhancement level; it is shown as level 24.
inline constexpr int kMaxPlus = 23;
inline constexpr int kMaxRunLevel = 5;
inline constexpr int kLastBodyVersion = 12;

/// The elements of `PlayerData::drone_grade` that count materials instead.
inline constexpr int kGermaniumSlot = 36;
inline constexpr int kCarbonSlot = 37;
/// The element of `PlayerData::stat_level` that is 1 once the hidden stats are open.
inline constexpr int kHiddenStatsSlot = 29;
/// `PlayerData::current_placed_drone` of the first drone loadout.
inline constexpr int kFirstDroneLoadout = 10;
/// Monster ids from here up are bosses: `DataSO::bosses[id - kFirstBossId]`.
inline constexpr int kFirstBossId = 1000;
/// The entry of `DataSO::bcInformData` that is farming level 0; those before it are boss challenges.
inline constexpr int kFirstFarmingStage = 20;

}  // namespace dz
