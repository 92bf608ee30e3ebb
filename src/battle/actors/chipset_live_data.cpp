/*
 * Turns design tables, the player's save and the robot's stats into the records that weapons read
 * while fighting. `refresh_live_data` builds a short-lived `Refresh`, which rewrites a record in
 * place: first the enhanced base values, attack share and cooldown, then the values shared by many
 * types, then those of one type, and last the turret values, which replace some of the earlier
 * ones. Fields that a type doesn't use keep what the record held. Drones take a separate path that
 * starts from an empty record.
 */
#include "battle/actors/chipset_live_data.h"

#include "data/equipment_values.h"
#include "engine/core/math.h"

namespace dz {
namespace {

using namespace CHIPSET_TYPE;
namespace OPTION = ITEM_OPTION_ID;

// In percent. The cap keeps a ring's value above zero: a base of 2 with an option of 90 becomes 2
// * 0.27 = 0.54.
constexpr float kMostCircleSpeed = 73;
// A fraction: a turret's cooldown of 20 s can't fall below 7 s.
constexpr float kMostTurretCooldownCut = 0.65f;
constexpr float kKnifeSpeed = 1.8f;

bool is_gun(int type) { return is_one_of(type, DEFAULT_GUN, SNIPER, SHOT_GUN, RIFLE_GUN, MULTISHOT); }

// The range tests rely on the numeric order of the types. `TURRET_ICE` is left out because its
// enhancement goes into `bspeed_`.
bool enhances_value1(int type) {
  return (type >= DEFAULT_GUN && type <= SONIC_BOOM) || (type >= ROCKET_PUNCH && type <= LAZER_BAZOOKA) ||
         (is_turret(type) && type != TURRET_ICE) ||
         is_one_of(type, DRILL_PUNCH, BOOMERANG, MD_DISK, CALL_LIGHTNING, ELECTRIC_FIELD, INTERCEPTOR);
}

int enhanced(int base, int increment, int plus) {
  return to_int(with_plus(static_cast<float>(base), static_cast<float>(increment), plus));
}

// `share` is a fraction and may be negative: 2 with -0.25 gives 1.5.
float raised(float value, float share) { return value + value * share; }
int share_of(int value, float share) { return to_int(share * static_cast<float>(value)); }
int raised(int value, float share) { return to_int(share * static_cast<float>(value) + static_cast<float>(value)); }

/// Works out one chipset's record.
class Refresh {
 public:
  // Each initializer may use the ones before it: `row_` needs `inform_`, and the three values need
  // `row_`. Members are initialized in the order of their declaration, so that order must stay.
  // The chipset's level must be a valid index.
  Refresh(ChipsetLiveData& live, int id, const RobotBuild& build, const RobotStats& stats)
      : live_(live),
        id_(id),
        build_(build),
        stats_(stats),
        inform_(build.design.chipsets[id]),
        row_(inform_.level_data[build.run.chipset_level[id]]),
        value_(row_.value1),
        fvalue_(row_.fvalue1),
        bspeed_(row_.bspeed) {}

  void run() {
    // The enhancement and the cooldown go by the type that the record had; the rest by that of its grade.
    const int type_before = live_.chipset_type;
    enhance(type_before);
    // Buffs are added up before they are applied, not multiplied with each other: 0.2 from stats,
    // an option of 15 percent and 0.1 from companions give 0.45.
    attack_share_ = stats_.atk_buff + amount(OPTION::ATK) * 0.01f + companion_share(type_before);
    set_cooldown(type_before);

    // The steps below read the type back from the record, so it must be set before them.
    live_.chipset_type = inform_.grade_data[build_.save.chipset_grade[id_]].type;
    set_common();
    set_by_type();
    if (is_turret(live_.chipset_type)) set_turret();
  }

 private:
  OptionSum grades(int option) const { return grade_options(inform_, build_.save.chipset_grade[id_], option); }
  const ModOption* mod(int option) const { return chipset_mod(build_.design, build_.save, id_, option); }
  float amount(int option) const { return get_grade_amount(build_.design, build_.save, id_, option); }
  float share(int option) const { return amount(option) * 0.01f; }
  // Having the mod is enough here, whatever its amount.
  bool get_grade_bool(int option) const { return grades(option).count > 0 || mod(option); }
  // The mod counts by its amount: a grade count of 2 and a mod of amount 1 give 3.
  int get_grade_cnt(int option) const { return grades(option).count + (mod(option) ? to_int(mod(option)->amount) : 0); }
  int plus() const { return build_.save.chipset_plus[id_]; }

  void enhance(int type) {
    // The values of level 1 serve as the increment for the enhancement at any level.
    const level_data& step = inform_.level_data[1];
    if (enhances_value1(type)) value_ = enhanced(row_.value1, step.value1, plus());
    if (is_boost(type)) fvalue_ = with_plus(row_.fvalue1, step.fvalue1, plus());
    if (type == TURRET_ICE) bspeed_ = with_plus(row_.bspeed, step.bspeed, plus());
  }

  // Pet and drone values are percent and are returned as a fraction. For a gun both count: 10 and
  // 5 give 0.15. A companion that isn't in the build adds 0.
  float companion_share(int type) const {
    const auto pet = [&](int id) { return build_.has_pet(id) ? pet_value(build_.design, build_.save, id) * 0.01f : 0; };
    const auto drone = [&](int id) {
      return build_.has_drone(id) ? drone_value(build_.design, build_.save, id) * 0.01f : 0;
    };
    if (is_gun(type)) return pet(PET_ID::GUN_ATK) + drone(DRONE_ID::GUN_ATK);
    if (is_one_of(type, ROCKET_PUNCH, ICE_PUNCH, DRILL_PUNCH, TURRET_ROCKET)) return pet(PET_ID::PUNCH_ATK);
    return type == INTERCEPTOR ? drone(DRONE_ID::INTERCEPTOR_ATK) : 0;
  }

  void set_cooldown(int type) {
    // Option and buff are capped together, in percent. A speed of 25 turns a timer of 2 s into 1.5
    // s.
    const float speed = std::min(amount(OPTION::ATK_SPEED) + stats_.atk_speed_buff, MAX_VALUE::ATK_SPEED) * 0.01f;
    // Boosts and mines ignore attack speed. Their option is added with its own sign, so a negative
    // one shortens the cooldown.
    live_.chipset_target_timer =
        raised(row_.timer, is_boost(type) || is_mine(type) ? share(OPTION::COOL_TIME) : -speed);
  }

  void set_common() {
    live_.atk_range = raised(row_.range, amount(OPTION::ATK_RANGE));
    // The robot's hit points add a flat part that the attack share doesn't raise. With a value of
    // 40, a share of 0.25, and 0.01 of 500 hit points, the damage is 40 + 10 + 5 = 55.
    live_.atk_dmg = value_ + share_of(value_, attack_share_) + to_int(stats_.atk_max_hp * stats_.max_hp);
    live_.life_stolen = (stats_.life_stolen_per_hit + amount(OPTION::HP_STOLEN)) * 0.01f;
    live_.crt_rate = stats_.crt_rate + amount(OPTION::CRT_RATE);
    live_.crt_atk = stats_.crt_atk + amount(OPTION::CRT_ATK);
    live_.splash_range_buff = share(OPTION::SPLASH_RANGE);
    live_.piercing_rate = amount(OPTION::FIERCING_BULLET_PER);
    live_.ice_rate = amount(OPTION::SLOW_BULLET_PER);

    const int type = live_.chipset_type;
    if (is_one_of(type, SNIPER, RIFLE_GUN, DRILL_PUNCH)) live_.headshot_rate = amount(OPTION::HEAD_SHOT);
    if (is_one_of(type, DEFAULT_GUN, SHOT_GUN, BOMBARDING, ROCKET_PUNCH, ICE_PUNCH, CALL_LIGHTNING, BOOMERANG)) {
      live_.piercing_flag = type == BOOMERANG || get_grade_bool(OPTION::PIERCING);
      live_.doubleshot_flag = get_grade_bool(OPTION::DOUBLE_SHOT);
    }
    // The Ice Punch bursts like the Rocket Punch.
    if (is_mine(type) || is_one_of(type, ROCKET_PUNCH, ICE_PUNCH, TURRET_ROCKET, TURRET_ICE, TURRET_TESLA)) {
      // Splash damage has its own base and enhancement but the same attack share: 20 with 0.25
      // gives 25. The part from hit points isn't added.
      const int splash = enhanced(row_.value2, inform_.level_data[1].value2, plus());
      live_.splash_dmg = splash + share_of(splash, attack_share_);
    }
    if (is_one_of(type, FLAME_THROWER, BOMBARDING, LAZER_BAZOOKA, CALL_LIGHTNING, SONIC_BOOM)) {
      // Needs `splash_range_buff` from above: 2 with a buff of 0.3 gives 2.6.
      live_.splash_range = raised(row_.fvalue1, live_.splash_range_buff);
    }
  }

  void set_ring() {
    // A ring has one body even without the option.
    live_.circle_bullet_cnt = get_grade_cnt(OPTION::ADD_CIRCLE) + 1;
    live_.circle_bullet_speed = raised(row_.timer, std::min(amount(OPTION::CIRCLE_SPEED), kMostCircleSpeed) * -0.01f);
  }

  void set_by_type() {
    const float extra_slow = stats_.add_slow_time_rate;
    switch (live_.chipset_type) {
      case PLASMA_FIELD:
      case ELECTRIC_FIELD:
        live_.splash_range = raised(row_.fvalue2, live_.splash_range_buff);
        break;
      case MULTISHOT:
        live_.multishot_cnt = row_.value2 + to_int(amount(OPTION::ADD_MULTI_SHOT));
        break;
      case BLACK_HOLE_MINE:
      case POISON_GAS_MINE:
        live_.ice_hole_life_time = fvalue_ + amount(OPTION::ADD_GAS_TIME);
        break;
      case TURRET_ICE:
        // The option scales the base, and the robot's extra slow is then added as seconds: a base
        // of 2, an option of 50 percent and 0.3 extra give 3.3.
        live_.ice_hole_life_time = extra_slow + raised(bspeed_, share(OPTION::ICE_LIFETIME));
        break;
      case ICE_PUNCH:
        live_.ice_hole_life_time = extra_slow + raised(fvalue_, share(OPTION::ICE_LIFETIME));
        break;
      case DRILL_PUNCH:
        live_.piercing_flag = true;
        // `Bullet::init_bullet` takes this count as the drill's hit points, which it does only
        // because the piercing flag is set.
        live_.tesla_cnt = row_.value2 + get_grade_cnt(OPTION::ATTACK_CNT_ADD);
        break;
      case LAZER_BEAM:
        live_.ice_hole_life_time = raised(0.6f, extra_slow);
        live_.atk_dmg2 = row_.value2;
        live_.laser_one_man = get_grade_bool(OPTION::ONE_ENEMY_FIRST);
        break;
      case SHIELD:
      case OVERCLOCK:
        live_.invincible_time = raised(fvalue_, share(OPTION::SHIELD_TIME));
        break;
      case PROTECT_DISK: {
        const int size = to_int(get_protect_disk_size(build_.design, build_.save, id_, build_.run.chipset_level[id_]));
        // The size is in percent, and 100 stands for a scale of 0.7; 150 gives 1.05.
        live_.circle_bullet_scale = 0.7f * static_cast<float>(size) * 0.01f;
        set_ring();
        break;
      }
      case SPKIY_DISK:
      case MD_DISK:
        set_ring();
        break;
      case SPIN_KNIFE:
        // An option of 20 turns 1.8 into 1.44.
        live_.circle_bullet_speed = raised(kKnifeSpeed, -share(OPTION::CIRCLE_SPEED));
        break;
      case TESLA_COIL:
        live_.tesla_cnt = row_.value2 + get_grade_cnt(OPTION::TESLA_ENEMY_ADD);
        break;
      case LAZER_BAZOOKA:
        live_.shield_atk = get_grade_bool(OPTION::SHIELD_ATK);
        break;
    }
  }

  // Must run last, since it overwrites the range, damage and cooldown set before. Turrets use
  // their own buffs there, while `splash_dmg` keeps the general attack share.
  void set_turret() {
    const int type = live_.chipset_type;
    const float buff = stats_.turret_buff_value + share(OPTION::TURRET_BUFF);
    const float cooldown_cut = stats_.turret_buff_cooltime + share(OPTION::TURRET_COOLTIME);

    live_.atk_range = row_.range;
    if (type != TURRET_DECOY) live_.atk_dmg = value_ + share_of(value_, buff);
    // A cut is a negative fraction. A positive sum counts as 0, so it can't lengthen the cooldown.
    live_.chipset_target_timer = raised(row_.timer, std::clamp(cooldown_cut, -kMostTurretCooldownCut, 0.f));
    // For turrets with a field this is a scale, so the range option raises it. For the others it
    // is the time between shots, which the speed buff shortens: 1 s with 0.2 gives 0.8 s.
    live_.turret_atk_timer = is_one_of(type, TURRET_HEALING, TURRET_MOVING, TURRET_AGGRO)
                                 ? raised(row_.fvalue1, share(OPTION::TURRET_RANGE))
                                 : raised(fvalue_, -stats_.turret_atk_speed_buff);
    live_.turret_life_time = raised(row_.fvalue2, stats_.turret_buff_lifetime + share(OPTION::TURRET_LIFETIME));

    if (type == TURRET_BEAM) live_.circle_bullet_cnt = 1 + get_grade_cnt(OPTION::ADD_BEAM);
    if (type == TURRET_HEALING || type == TURRET_MOVING) live_.healing_field_value = raised(value_, buff);
    if (type == TURRET_AGGRO) live_.healing_field_value = raised(value_, buff + share(OPTION::AGGRO_HP_ADD));
    if (type == TURRET_DECOY) live_.healing_field_value = decoy_hit_points(amount(OPTION::AGGRO_HP_ADD));
  }

  ChipsetLiveData& live_;
  const int id_;
  const RobotBuild& build_;
  const RobotStats& stats_;
  const ChipsetInform& inform_;
  const level_data& row_;
  int value_;
  float fvalue_;
  float bspeed_;
  float attack_share_ = 0;
};

}  // namespace

ChipsetRecords starting_records(const DataSO& design) {
  ChipsetRecords records{};
  for (int id = 0; id < count_of(design.chipsets); ++id) {
    records[id].chipset_id = id;
    // The type of the lowest grade gives the first refresh a type to enhance by.
    records[id].chipset_type = design.chipsets[id].grade_data[0].type;
  }
  records[CHIPSET_ID::INTERCEPTOR].chipset_target_timer = design.chipsets[CHIPSET_ID::INTERCEPTOR].level_data[1].timer;
  return records;
}

bool chipset_acts(const RobotBuild& build, int id) {
  const int level = build.run.chipset_level[id];
  // The level is tested first because it is then used as an index. A negative grade must be
  // refused too, as `Refresh` indexes the grades with it.
  return level >= 1 && build.save.chipset_grade[id] >= 0 && build.design.chipsets[id].level_data[level].timer > 0;
}

void refresh_live_data(ChipsetLiveData& live, int id, const RobotBuild& build, const RobotStats& stats) {
  Refresh(live, id, build, stats).run();
}

ChipsetLiveData drone_live_data(const DataSO& design, const PlayerData& save, int id) {
  using namespace DRONE_ID;
  const drone_grade_data& row = drone_row(design, save, id);
  ChipsetLiveData live;
  if (id == MEDIKIT || id == HEALER) {
    // Each plus takes off a tenth of a second: 10 s at plus 5 becomes 9.5 s.
    live.chipset_target_timer = row.timer - 0.1f * static_cast<float>(save.drone_plus[id]);
    if (id == HEALER) live.atk_dmg = save.drone_grade[id] < 3 ? 10 : 15;  // Percent of the robot's hit points.
    return live;
  }
  // Other drones leave with a cooldown of 0 and so never act.
  if (!is_one_of(id, SHOOTER, TRIPLE_SHOOTER, HEADSHOT, ICE_SHOOTER, BEAM, ORBIT, ORBIT2, ORBIT_ICE)) return live;

  live.atk_dmg = to_int(get_dmg_with_option_plus_drone(design, save, id));
  live.chipset_target_timer = get_atk_speed_with_option_plus_drone(design, save, id);
  live.atk_range = row.range;
  if (id == HEADSHOT) {
    live.chipset_type = SNIPER;
    live.headshot_rate = get_grade_amount_drone(design, save, id, OPTION::HEAD_SHOT);
  } else if (id == ICE_SHOOTER) {
    // With this type, a `Bullet` takes its slow from `ice_hole_life_time` and releases a splash,
    // so the fields below must be filled as well.
    live.chipset_type = TURRET_ICE;
    live.splash_dmg = live.atk_dmg;
    live.ice_hole_life_time = row.fvalue1;
  } else if (id == BEAM) {
    live.atk_dmg2 = row.value2;
  } else if (id == ORBIT_ICE) {
    live.ice_hole_life_time = 0.9f;
  }
  return live;
}

}  // namespace dz
