#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/id_amount.h"

namespace dz {

inline constexpr int kChipsetIds = 100;

/// One value for each chipset id. A copy shares its elements with the original.
template <class T>
class SharedPerChipset {
 public:
  SharedPerChipset() = default;
  explicit SharedPerChipset(T first) { (*this)[0] = first; }
  // Declared so that a move shares too, instead of leaving the original without elements.
  SharedPerChipset(const SharedPerChipset&) = default;
  SharedPerChipset& operator=(const SharedPerChipset&) = default;

  T& operator[](size_t id) { return (*values_)[id]; }
  const T& operator[](size_t id) const { return (*values_)[id]; }
  T* begin() { return values_->data(); }
  T* end() { return begin() + size(); }
  const T* begin() const { return values_->data(); }
  const T* end() const { return begin() + size(); }
  static constexpr size_t size() { return kChipsetIds; }

 private:
  std::shared_ptr<std::array<T, kChipsetIds>> values_ = std::make_shared<std::array<T, kChipsetIds>>();
};

/// What belongs to one run and survives a restart. The robot owns the live one; the save record keeps a checkpoint.
struct Player1Data {
  int exp = 0;
  int survival_score = 0;
  float current_hp = 0;
  int current_cp = 0;
  SharedPerChipset<int> chipset_level{1};  ///< 0: not active in this run. The default gun starts at 1.
  SharedPerChipset<int> chipset_deal;      ///< Damage dealt.
  SharedPerChipset<float> chipset_etimer;  ///< Seconds active.
  std::vector<int> drop_chipsets;
  std::vector<int> drop_drones;
  std::vector<int> artifact_list;
  std::vector<IdAmount> event_buff_list;  ///< `ITEM_OPTION_ID` and amount.
  int got_ruby = 0;
  int got_onyx = 0;
  int current_wave = 0;  ///< Above 0 in a checkpoint that can be resumed.
  int current_chapter = 0;
  bool revive_flag = false;  ///< The run's revive has been used.
  bool die_flag = false;
  bool pet_bonus = false;    ///< A pet's extra life is still there.
  bool drone_bonus = false;  ///< A drone's extra life is still there.
  UnknownKeys unknown_keys;

  /// A checkpoint: it keeps its own scalars and lists, and goes on seeing this record's three per-chipset arrays.
  Player1Data Clone() const { return *this; }

  DZ_FIELDS(exp, survival_score, current_hp, current_cp, chipset_level, chipset_deal, chipset_etimer, drop_chipsets,
            drop_drones, artifact_list, event_buff_list, got_ruby, got_onyx, current_wave, current_chapter, revive_flag,
            die_flag, pet_bonus, drone_bonus)
};

}  // namespace dz
