/*
 * Works out monster numbers from records and run settings. The functions keep no state and touch
 * no scene, so each result depends on the arguments alone. Sums that could grow too large
 * saturate, and damage and credit are clamped at both ends.
 */
#include "battle/enemies/monster_rules.h"

#include "data/ids.h"
#include "engine/core/math.h"

namespace dz {
namespace {

/// The variants of `ab_starting_hard`.
constexpr int kFaster = 1;
constexpr int kSofter = 2;
constexpr int kHarder = 3;
constexpr int kLastStartingChapter = 11;

constexpr int kMostDamage = 9'999'999;
constexpr int kMostCredit = 10'000;

}  // namespace

// Survival scales the health first, the percentage then applies to that, and the variant comes
// last. With hp 200, sur_add_per 1 and 25 percent, that is 400, then about 500; kHarder adds about
// 75 more.
Vitals starting_vitals(const MonsterInform& inform, float speed_jitter, const Toughness& toughness) {
  const int base = to_int(static_cast<double>(inform.hp) * (1 + toughness.sur_add_per));
  Vitals vitals{saturating_add(base, to_int(toughness.enemy_all_hp_per * 0.01f * base)),
                inform.move_speed + speed_jitter};

  const int variant = toughness.ab_starting_hard;
  const int sign = variant == kSofter ? -1 : variant == kFaster || variant == kHarder ? 1 : 0;
  // The jitter is already included. A speed of 10 changes by 0.35, a speed of 5 by 0.295.
  vitals.move_speed += sign * vitals.move_speed * (vitals.move_speed > 9 ? 0.035f : 0.059f);
  // kFaster leaves health alone, and the chapter limit applies to health but not to speed.
  if (variant != kFaster && toughness.current_chapter <= kLastStartingChapter) {
    vitals.max_hp = saturating_add(vitals.max_hp, sign * to_int(vitals.max_hp * 0.15f));
  }
  return vitals;
}

float hit_stun(const MonsterInform& inform, bool fast_recovery) {
  // Armour is tested first, so an armoured boss is not held up at all.
  if (has_super_armor(inform.type)) return 0;
  if (inform.id >= kFirstBossId) return 0.012f;
  return fast_recovery ? 0.036f : 0.097f;
}

bool has_super_armor(int monster_type) {
  return monster_type == MONSTER_TYPE::SUPER_ARMOR || monster_type == MONSTER_TYPE::HIDE_SUPER_ARMOR;
}

bool starts_dormant(int monster_type) {
  return monster_type == MONSTER_TYPE::FLOWER || monster_type == MONSTER_TYPE::HIDE_SUPER_ARMOR;
}

int damage_after_defence(int damage, float def, bool targeted, float def_reduce) {
  int defence = to_int(def);
  // With defence 10 and def_reduce 0.5, a hit of 50 does 45 to the target and 40 to others. The
  // floor of 0 keeps a share above 1 from turning defence into extra damage.
  if (targeted) defence = std::max(0, defence - to_int(def_reduce * defence));
  return std::clamp(saturating_add(damage, -defence), 1, kMostDamage);
}

// Overkill earns nothing: a hit of 500 on 80 hit points credits 80.
int meter_credit(int damage, int hp_before) { return std::clamp(std::min(hp_before, damage), 0, kMostCredit); }

int survival_damage(int damage, int sur_add_per, float share) {
  // Damage 20 with multiplier 3 and share 0.5 becomes 50.
  return sur_add_per > 0 ? to_int(damage + static_cast<float>(sur_add_per) * damage * share) : damage;
}

float fan_offset(int index, int bullet_count, float fan_angle) {
  // The divisor is at least 1, so a single bullet does not divide by zero. Five bullets over 60
  // degrees give a step of 15.
  const float step = std::clamp(fan_angle / std::max(bullet_count - 1, 1), 0.f, 360.f);
  return (index % 2 == 0 ? index : -index) * 0.5f * step;
}

}  // namespace dz
