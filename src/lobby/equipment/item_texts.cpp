/*
 * Turns items, their grade options and mods into the words shown to the player, with the numbers
 * worked out from the design tables and the save. `behaviour_text` sends an item to the writer for
 * its kind, which picks a sentence by chipset type, drone id or pet id and has `describe` fill and
 * highlight it. Option and mod lines both end in `set_option_text`, which also picks the colour.
 * Several text ids are found by adding an offset to a first one, so those texts must stay
 * consecutive and in the order of the ids they serve.
 */
#include "lobby/equipment/item_texts.h"

#include "data/data_manager.h"
#include "data/equipment_values.h"
#include "engine/text/format.h"
#include "engine/ui/widgets.h"
#include "presentation/palette.h"
#include "texts/equipment.h"

namespace dz {
namespace {

namespace OPTION = ITEM_OPTION_ID;
namespace TYPE = CHIPSET_TYPE;

// Drones and pets share the companion text lists: drones start at 0 and pets at 30, so pet 2 reads
// entry 32 and drone ids must stay below 30.
constexpr int kFirstPetText = 30;
// Passive types run on from here in the order of the table below. Its 13 entries cover types 40 to
// 52, and a new passive belongs at its end, with its text in the matching place.
constexpr int kFirstPassiveType = 40;
/// The option that adds to each passive type's bonus.
constexpr int kPassiveOptions[] = {OPTION::HP,
                                   OPTION::ALL_ATK,
                                   OPTION::DEF,
                                   OPTION::MOVE_SPEED,
                                   OPTION::HP_HEAL_MEDIKIT,
                                   OPTION::ALL_CRT_ATK,
                                   OPTION::DATACHIP_ADD,
                                   OPTION::ALL_HP_STOLEN,
                                   OPTION::ALL_CRT_RATE,
                                   OPTION::DODGE,
                                   OPTION::HP_HEAL_SEC,
                                   OPTION::DRONE_BUFF,
                                   kNone};

// `entry` is either one of the special colour constants or a grade, so those constants must not
// coincide with a grade in use.
Color option_color(int entry) {
  if (entry == kLockedColor) return Color::rgb(0x8b95bd);
  if (entry == kCurrentModColor) return Color::rgb(0xff8ad8);
  return entry == kOfferedModColor ? skin::kAccent : skin::grade_text_color(entry);
}

// A negative number brings its own minus, so only a positive one needs a sign added: 5 gives +5
// and -5 gives -5.
std::string signed_amount(int amount) { return amount == 0 ? "" : format(amount > 0 ? "+{0}" : "{0}", amount); }

void set_option_text(Label& label, const DataManager& data, int option, const std::string& amount, bool locked,
                     int grade) {
  std::string text = format(data.text(TextList::item_option_content, option), amount);
  // The grade notes are consecutive from grade 1, so grade 3 takes the first id plus 2. A locked
  // option must therefore have a grade of at least 1.
  if (locked) text += " " + data.text(Text::needs_grade_1 + (grade - 1));
  label.set_text(text);
  label.set_color(option_color(locked ? kLockedColor : grade));
}

/// Fills a text's placeholders so that the values stand out, each with the sign that touches it.
template <class... Args>
std::string describe(const DataManager& data, TextId id, const Args&... args) {
  // Marks go around the placeholders before any value is filled in, so the values themselves are
  // never searched. In "HP +{0}% up" the highlighted part is "+{0}%", and "HP " and " up" are
  // copied as they are.
  const std::string& pattern = data.text(id);
  std::string marked;
  size_t done = 0;
  for (size_t from = pattern.find('{'); from != std::string::npos; from = pattern.find('{', done)) {
    // A brace that is never closed makes `find` return `npos`; the `min` turns that into the end
    // of the text, so the rest is marked and the loop stops.
    size_t to = std::min(pattern.find('}', from), pattern.size() - 1) + 1;
    // `from > done` keeps the look-back from reading before the start of a text that opens with a
    // placeholder.
    if (from > done && pattern[from - 1] == '+') --from;
    if (pattern[to] == '%') ++to;
    marked +=
        pattern.substr(done, from - done) + "<b><color=#00ffea>" + pattern.substr(from, to - from) + "</color></b>";
    done = to;
  }
  // Arguments are matched by position, so adding, dropping or moving one in a call shifts the
  // values against the placeholders of its text.
  return format(data.number_marks(), marked + pattern.substr(done), args...);
}

// The grade comes from the save, but the level is the caller's, so a level other than the saved
// one can be described. `level` must be a valid row of `level_data`.
std::string chipset_text(const DataManager& data, int id, int level) {
  const DataSO& design = data.data_so;
  const PlayerData& save = data.myPlayerData;
  // A chipset not owned has a negative grade, which could not index `grade_data`; it is described
  // as at grade 0.
  const int grade = std::max(save.chipset_grade[id], 0);
  // The type belongs to the grade, so an upgrade can change which sentence a chipset gets.
  const int type = design.chipsets[id].grade_data[grade].type;
  const level_data& row = design.chipsets[id].level_data[level];
  const level_data& first_row = design.chipsets[id].level_data[1];

  const auto value = [&](auto getter) { return getter(design, save, id, level); };
  const auto option = [&](int which) { return get_grade_amount(design, save, id, which); };
  const auto say = [&](TextId text, const auto&... args) { return describe(data, text, args...); };
  // These are worked out before the type is looked at, so each of these functions is called for
  // every chipset, whether or not its sentence uses the result.
  const float damage = value(get_dmg_with_option_plus);
  const int splash = to_int(value(get_spdmg_with_option_plus));
  const float mine_damage = value(get_mine_dmg_with_option_plus);
  const float cooldown = value(get_cooltime_with_option_plus);
  const float turret_damage = value(get_turret_dmg_with_option_plus);
  const float turret_time = value(get_turret_time_with_option_plus);
  const float turret_cooldown = value(get_turret_cooltime_with_option_plus);
  const std::string& speed = data.m_atk_speed_str(value(get_atk_speed_with_option_plus));
  const std::string& spin = data.m_atk_speed_str(value(get_circle_speed_with_option_plus));
  const std::string& turret_speed = data.m_atk_speed_str(value(get_turret_atk_speed_with_option_plus));

  // The same offset picks the text and the option: type 43 gives 3, hence the fourth passive text
  // and `MOVE_SPEED`. The option's amount is added to the passive value, so the text shows the
  // sum.
  if (const int passive = type - kFirstPassiveType; passive >= 0 && passive < count_of(kPassiveOptions)) {
    return say(Text::does_first_passive + passive, value(get_passive_value) + option(kPassiveOptions[passive]), "");
  }
  switch (type) {
    case TYPE::DEFAULT_GUN:
    case TYPE::SNIPER:
    case TYPE::SHOT_GUN:
    case TYPE::RIFLE_GUN:
    case TYPE::LAZER_BEAM:
    case TYPE::SONIC_BOOM:
    case TYPE::SPIN_KNIFE:
    case TYPE::BOOMERANG:
      return say(Text::does_gun, damage, "", speed);
    case TYPE::PLASMA_FIELD:
      return say(Text::does_plasma_field, damage, "", cooldown, row.fvalue1);
    case TYPE::TESLA_COIL:
      // The count is the level's own plus what the grade options add: 3 in the row and 1 from the
      // option read as 4.
      return say(Text::does_tesla, damage, "", speed, row.value2 + to_int(option(OPTION::TESLA_ENEMY_ADD)));
    case TYPE::FLAME_THROWER:
      return say(Text::does_flame, damage, "", speed);
    case TYPE::BOMBARDING:
      return say(Text::does_air_strike, damage, "", cooldown);
    case TYPE::SHIELD:
    case TYPE::OVERCLOCK:
      return say(Text::does_shield, value(get_shield_time_with_option_plus), "", cooldown);
    case TYPE::ROCKET_PUNCH:
      return say(Text::does_punch, damage, "", splash, speed);
    case TYPE::MULTISHOT:
      return say(Text::does_multishot, damage, "", speed, row.value2 + to_int(option(OPTION::ADD_MULTI_SHOT)));
    case TYPE::ICE_PUNCH:
      return say(Text::does_ice_punch, damage, "", splash, speed, row.fvalue1);
    case TYPE::SPKIY_DISK:
    case TYPE::MD_DISK:
      return say(Text::does_disk, damage, "", spin);
    case TYPE::LAZER_BAZOOKA:
      // The last number is written here and not read from the tables: 2 at grades 0 and 1, 4 at
      // grade 2 and 6 from grade 3.
      return say(Text::does_lasting_damage, damage, "", cooldown, grade < 2 ? 2 : grade == 2 ? 4 : 6);
    case TYPE::DRILL_PUNCH:
      return say(Text::does_drill, damage, "", speed, row.value2 + to_int(option(OPTION::ATTACK_CNT_ADD)));
    case TYPE::PROTECT_DISK:
      return say(Text::does_guard_disk, value(get_protect_disk_size), "", spin);
    case TYPE::TURRET_RIFLE:
    case TYPE::TURRET_BEAM:
    case TYPE::TURRET_TESLA:
      return say(Text::does_turret, turret_damage, "", turret_speed, turret_time, turret_cooldown);
    case TYPE::TURRET_ROCKET:
      return say(Text::does_rocket_turret, turret_damage, "", splash, turret_speed, turret_time, turret_cooldown);
    case TYPE::TURRET_ICE:
      return say(Text::does_ice_turret, value(get_icy_time_with_option_plus), "", turret_speed, turret_time,
                 turret_cooldown);
    case TYPE::TURRET_HEALING:
      return say(Text::does_repair_field, turret_damage, "", turret_time, turret_cooldown);
    case TYPE::TURRET_MOVING:
      return say(Text::does_speed_field, turret_damage, "", turret_time, turret_cooldown);
    case TYPE::TURRET_AGGRO:
      return say(Text::does_taunt, turret_damage + option(OPTION::AGGRO_HP_ADD), "", turret_time, turret_cooldown);
    case TYPE::TURRET_DECOY:
      return say(Text::does_decoy, damage, decoy_hit_points(option(OPTION::AGGRO_HP_ADD)), turret_time,
                 turret_cooldown);
    case TYPE::CALL_LIGHTNING:
      // `first_row` is used for a number that stays the same at every level, while the damage
      // still follows `level`. The electric field and the interceptors below do likewise.
      return say(Text::does_lightning, damage, first_row.fvalue2, cooldown);
    case TYPE::ELECTRIC_FIELD:
      return say(Text::does_lasting_damage, damage, "", cooldown, first_row.fvalue1);
    case TYPE::INTERCEPTOR:
      return say(Text::does_interceptors, damage, speed, first_row.value2 + to_int(option(OPTION::ADD_INTERCEPTOR)));
    case TYPE::HIGHTECH_MINE:
    case TYPE::BOMBARDING_MINE:
      return say(Text::does_mine, mine_damage, "", cooldown);
    case TYPE::BLACK_HOLE_MINE:
      // This mine and the gas mine take their duration from the same function, so a change to it
      // shows in both texts.
      return say(Text::does_black_hole, mine_damage, "", value(get_blackhole_time_with_option_plus), cooldown);
    case TYPE::POISON_GAS_MINE:
      return say(Text::does_gas_mine, mine_damage, "", value(get_blackhole_time_with_option_plus), cooldown);
    default:
      // A type with no case here gets an empty description and no error, so a new type needs its
      // own case.
      return {};
  }
}

// Takes no level: the numbers come from the saved grade and level, so this describes the drone as
// the player has it.
std::string drone_text(const DataManager& data, int id) {
  const DataSO& design = data.data_so;
  const PlayerData& save = data.myPlayerData;
  const int grade = save.drone_grade[id];
  const float damage = get_dmg_with_option_plus_drone(design, save, id);
  const std::string& speed = data.m_atk_speed_str(get_atk_speed_with_option_plus_drone(design, save, id));
  const float value = drone_value(design, save, id);
  // Each level takes a tenth off the timer in the table: a timer of 12 at `plus` 5 becomes 11.5.
  // The medikit and healer texts use it.
  const float timer = drone_row(design, save, id).timer - 0.1f * static_cast<float>(save.drone_plus[id]);

  switch (id) {
    case DRONE_ID::SHOOTER:
    case DRONE_ID::ICE_SHOOTER:
    case DRONE_ID::TRIPLE_SHOOTER:
    case DRONE_ID::BEAM:
    case DRONE_ID::HEADSHOT:
      return describe(data, Text::does_drone_shoot, damage, "", speed);
    case DRONE_ID::MEDIKIT:
      return describe(data, Text::does_drone_medikit, timer, "",
                      data.text(grade < kMaxGrade ? Text::drops_medikit : Text::drops_big_medikit));
    case DRONE_ID::DEF_BREAKER:
      return describe(data, Text::does_drone_spot, get_reduce_target_enemy_def(design, save, id));
    case DRONE_ID::ORBIT:
      return describe(data, Text::does_drone_saw, damage, "", speed);
    case DRONE_ID::TURRET_TIME:
      return describe(data, Text::does_drone_tinker, get_drone_turret_buff(design, save, id), "", speed);
    case DRONE_ID::ORBIT2:
      return describe(data, Text::does_drone_mace, damage, "", speed);
    case DRONE_ID::ORBIT_ICE:
      return describe(data, Text::does_drone_ice_blade, damage, "", speed);
    case DRONE_ID::SLOW_SHIELD:
      return describe(data, Text::does_drone_filter, value);
    case DRONE_ID::MINE_LAUNCHER:
      return describe(data, Text::does_drone_dig, value);
    case DRONE_ID::HEALER:
      // The second number is fixed here by grade: 10 up to grade 2 and 15 from grade 3.
      return describe(data, Text::does_drone_heal, timer, grade < 3 ? 10 : 15);
    case DRONE_ID::GUN_ATK:
      return describe(data, Text::does_gun_bonus, value);
    case DRONE_ID::INTERCEPTOR_ATK:
      // The last number follows the grade but stops at 3, so grade 4 still reads 3.
      return describe(data, Text::does_drone_carry, value, std::min(grade, 3));
    default:
      return {};
  }
}

std::string pet_text(const DataManager& data, int id) {
  // `PUNCH_ATK` is the last pet with a text. For a higher id the sum below would land on a text
  // that is not a pet's, so this bound and the texts must grow together.
  if (id > PET_ID::PUNCH_ATK) return {};
  return describe(data, Text::does_first_pet + id, get_main_value_pet(data.data_so, data.myPlayerData, id),
                  pet_row(data.data_so, data.myPlayerData, id).fvalue1);
}

TextId item_text(Item item, TextList of_chipsets, TextList of_companions) {
  if (item.is_chipset()) return {of_chipsets, item.id};
  return {of_companions, item.kind == ItemKind::pet ? kFirstPetText + item.id : item.id};
}

}  // namespace

TextId item_name(Item item) { return item_text(item, TextList::chipset_name, TextList::drone_name); }
TextId item_content(Item item) { return item_text(item, TextList::chipset_content, TextList::drone_content); }

std::string make_str_ger_car(int m_current, int m_target) {
  // Having exactly enough counts as enough: 10 of 10 is green and 9 of 10 red. The target keeps
  // the label's own colour.
  return format(m_current < m_target ? "<color=red>{0}</color> / {1}" : "<color=green>{0}</color> / {1}", m_current,
                m_target);
}

void set_grade_option_text(Label& label, const DataManager& data, Item item, int grade) {
  // An item not owned has a negative grade, so its options show as locked.
  const bool locked = get_saved(data.myPlayerData, item).grade < grade;
  const auto write = [&](const auto& row) {
    // The other amounts are shown as whole numbers, which cannot express half a second, so this
    // pet option has its 0.5 written out.
    const bool half_second = item.kind == ItemKind::pet && row.grade_option == OPTION::OVERCLOCK_ADD_HALF_SEC;
    const std::string amount =
        half_second ? format_number(0.5, {}, data.number_marks()) : signed_amount(to_int(row.option_amount));
    set_option_text(label, data, row.grade_option, amount, locked, grade);
  };
  if (item.is_chipset()) return write(data.data_so.chipsets[item.id].grade_data[grade]);
  write((item.kind == ItemKind::drone ? data.data_so.drones : data.data_so.pets)[item.id].grade_data[grade]);
}

void set_mod_text(Label& label, const DataManager& data, int mod, int color) {
  if (mod == kNone) {
    label.set_text("-");
    return label.set_color(option_color(kLockedColor));
  }
  const ModOption& option = data.data_so.gameInform.mod_option[mod];
  // A mod is never locked, so `color` goes in where a grade would and serves only to choose the
  // colour.
  set_option_text(label, data, option.target, signed_amount(to_int(option.amount)), false, color);
}

// `level` matters to chipsets alone; drones and pets are described at their saved level whatever
// is passed.
std::string behaviour_text(const DataManager& data, Item item, int level) {
  if (item.is_chipset()) return chipset_text(data, item.id, level);
  return item.kind == ItemKind::drone ? drone_text(data, item.id) : pet_text(data, item.id);
}

}  // namespace dz
