/*
 * Owns the panels of the side modes, opens them on request and redraws on each tick those that are
 * shown.
 */
#include "lobby/side_modes.h"

#include "lobby/modes/farming_dungeon.h"
#include "lobby/modes/gem_mine.h"
#include "lobby/modes/survival.h"

namespace dz {

struct SideModes::Panels {
  // Survival and the gem mine are handed the same bonus, so it has to be declared, and thus built,
  // before them.
  explicit Panels(TalvornManager& lobby)
      : bonus(lobby), survival(lobby, bonus), gem_mine(lobby, bonus), farming(lobby) {}

  DailyBonus bonus;
  Survival survival;
  GemMine gem_mine;
  FarmingDungeon farming;
};

SideModes::SideModes(Node& node, TalvornManager& lobby) : Component(node), panels_(std::make_unique<Panels>(lobby)) {}
SideModes::~SideModes() = default;

void SideModes::show_survival_panel() { panels_->survival.show_survival_panel(); }
void SideModes::show_daily_gem_mine() { panels_->gem_mine.show_daily_gem_mine(); }
void SideModes::show_farming_dungeon_panel() { panels_->farming.show_farming_dungeon_panel(); }
void SideModes::play_daily_gem_mine(int m_target) { panels_->gem_mine.play_daily_gem_mine(m_target); }

void SideModes::tick() {
  // Binds by position, so these names must follow the order of the members in `Panels`.
  auto& [bonus, survival, gem_mine, farming] = *panels_;
  if (gem_mine.shown()) gem_mine.refresh_daily_gem_mine();
  if (survival.shown()) survival.refresh_survival_panel();
  // The two modes share the bonus, so it is redrawn once when either is shown.
  if (gem_mine.shown() || survival.shown()) bonus.refresh_monthly_preimum();
  if (farming.shown()) farming.refresh_farming_dungeon_panel();
}

}  // namespace dz
