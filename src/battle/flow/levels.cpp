/*
 * Works out the level of a run from its chipset levels and decides which chipsets the next
 * level-up may offer. All the candidate lists start from the equipped ids and pass through
 * can_raise(), which level_capped() uses as well. An uncapped run therefore has at least one
 * candidate for draw_offers(). Nothing here keeps state; the save, the run and the random source
 * are passed in.
 */
#include "battle/flow/levels.h"

#include <numeric>

#include "battle/actors/chipset_types.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace dz {
namespace {

// The test for kNone comes first because the id then serves as an index. A negative grade means
// the chipset is not owned.
bool can_raise(const PlayerData& save, const Player1Data& run, int id) {
  return id != kNone && save.chipset_grade[id] >= 0 && run.chipset_level[id] < kMaxRunLevel;
}

// Takes its own copy of the pool and removes what it draws, so one entry is not drawn twice. It
// adds to offers already made, up to kOfferSlots in all.
void draw_from(std::vector<int> pool, std::vector<int>& offers, Random& random) {
  while (!pool.empty() && count_of(offers) < kOfferSlots) {
    const auto drawn = pool.begin() + random.index(pool);
    offers.push_back(*drawn);
    pool.erase(drawn);
  }
}

}  // namespace

int run_level(const Player1Data& run) { return std::accumulate(run.chipset_level.begin(), run.chipset_level.end(), 0); }

int level_cap(const PlayerData& save) {
  const auto equipped = std::ranges::count_if(save.current_hchipsets(), [](int id) { return id >= 0; });
  // Three equipped hchipsets give 50 + 3 * 5 = 65.
  return kBaseLevelCap + kMaxRunLevel * static_cast<int>(equipped);
}

int level_threshold(const GameInform& rules, int level) {
  return rules.player1_level_exp[std::clamp(level, 0, count_of(rules.player1_level_exp) - 1)];
}

float level_progress(const GameInform& rules, const Player1Data& run) {
  const int level = run_level(run);
  const int from = level_threshold(rules, level);
  // With levels beginning at 100 and 160, an experience of 130 gives 0.5. Experience beyond the
  // next threshold stays at 1, so further levels remain due after one is chosen.
  return clamp01(static_cast<float>(run.exp - from) / static_cast<float>(level_threshold(rules, level + 1) - from));
}

std::vector<int> equipped_chipsets(const PlayerData& save) {
  std::vector<int> ids(save.current_chipsets().begin(), save.current_chipsets().end());
  for (const int id : save.current_hchipsets()) ids.push_back(id);
  std::erase(ids, kNone);
  return ids;
}

std::vector<int> get_placed_chipset_list(const PlayerData& save, const Player1Data& run) {
  std::vector<int> ids = equipped_chipsets(save);
  std::erase_if(ids, [&](int id) { return !can_raise(save, run, id); });
  return ids;
}

std::vector<int> get_placed_chipset_list_new_chipset(const PlayerData& save, const Player1Data& run) {
  std::vector<int> ids = get_placed_chipset_list(save, run);
  std::erase_if(ids, [&](int id) { return run.chipset_level[id] > 0; });
  return ids;
}

std::vector<int> get_placed_chipset_list_upgrade_chipset(const PlayerData& save, const Player1Data& run) {
  std::vector<int> ids = get_placed_chipset_list(save, run);
  std::erase_if(ids, [&](int id) { return run.chipset_level[id] == 0; });
  return ids;
}

bool level_capped(const PlayerData& save, const Player1Data& run) {
  const auto raisable = [&](int id) { return can_raise(save, run, id); };
  // Empty slots count as not raisable, so a loadout can be exhausted well below the cap.
  return run_level(run) >= level_cap(save) || (std::ranges::none_of(save.current_chipsets(), raisable) &&
                                               std::ranges::none_of(save.current_hchipsets(), raisable));
}

std::vector<int> draw_offers(const PlayerData& save, const Player1Data& run, float extra_chance,
                             int until_lvn_new_chipset, Random& random) {
  const size_t shown = random.real(0, 100) < extra_chance ? kOfferSlots : kOfferSlots - 1;

  std::vector<int> offers;
  if (run_level(run) < until_lvn_new_chipset) {
    // New chipsets fill the list first and upgrades take the places left. With three new ones, the
    // five drawn hold two upgrades.
    draw_from(get_placed_chipset_list_new_chipset(save, run), offers, random);
    draw_from(get_placed_chipset_list_upgrade_chipset(save, run), offers, random);
  } else {
    draw_from(get_placed_chipset_list(save, run), offers, random);
  }
  // Cuts from the end, so an upgrade goes before a new chipset does: three new and two upgrades
  // become three and one when four are shown.
  if (offers.size() > shown) offers.resize(shown);
  return offers;
}

bool acts_at_once(const ChipsetInform& chipset) {
  const int type = chipset.grade_data[0].type;
  return is_turret(type) || is_mine(type);
}

}  // namespace dz
