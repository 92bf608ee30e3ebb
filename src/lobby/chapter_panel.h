#pragma once

#include <memory>

#include "engine/scene/node.h"
#include "lobby/quests.h"

namespace dz {

class ChapterBanners;
struct Context;
class TalvornManager;
class Widget;

/// The chapter page: the stage card, the start button and the banners round them.
class ChapterPanel : public Component {
 public:
  /// Needs the rewards, which hang their dot here.
  ChapterPanel(Node& node, TalvornManager& lobby);
  ~ChapterPanel() override;

  void refresh_chapter_panel();
  void refresh_chapter_banner();
  void show_discord_banners();

  std::optional<NoviceQuest> _noviceQeust;
  std::optional<EpicQuest> _epicQeust;

 private:
  struct View;
  enum class Access { open, locked, unreleased };

  void build_heading(Widget& page);
  void build_card(Widget& page);
  void build_start(Widget& place);

  void refresh_epic(int epic);
  void refresh_normal(int chapter);
  void show_stage(bool epic, int index, int best_wave, int waves, Access access);
  void refresh_epic_mode();

  void epic_btn_event(int m_target_flag);
  void prev_chapter_btn_event() { turn_page(-1); }
  void next_chapter_btn_event() { turn_page(1); }
  /// Never past either end of the line shown.
  void turn_page(int by);
  void show_tips_panel();

  TalvornManager& lobby_;
  Context& game_;
  std::unique_ptr<View> view_;
  std::unique_ptr<ChapterBanners> banners_;
};

}  // namespace dz
