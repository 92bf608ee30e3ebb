#pragma once

#include <functional>
#include <string>

namespace dz {

class Button;
struct Context;
class Image;
class Label;
class TalvornManager;
class Widget;

/// A quest, its reward and whether it can be claimed. It starts hidden.
struct QuestBanner {
  QuestBanner(Widget& place, const char* control, const char* icon, std::function<void()> on_tap);
  void fill(const std::string& quest, int rubies, bool complete, bool dot) const;

  Button* root;
  Label* quest_text;
  Label* quest_reward_text;
  Label* link_text_obj;
  Label* claim_text;
  Image* banner_btn_active_obj;
  Image* red_circle_obj;
};

/// The beginner quests, shown with the normal chapters.
class NoviceQuest {
 public:
  NoviceQuest(TalvornManager& lobby, Widget& place);
  NoviceQuest(const NoviceQuest&) = delete;

  void refreshNoviceQeust();
  bool check_novice_complete() const;
  /// Pays a quest that is complete; for one that is not, leads to where it is done.
  void get_novice_reward();
  void novice_link();
  /// The chapter that a quest from 18 on asks the player to clear.
  static int novice_target_chapter(int m_target);

 private:
  /// Pays the current quest and moves on to the next. Neither checks nor saves.
  void get_novice_quest_reward();

  TalvornManager& lobby_;
  Context& game_;
  QuestBanner banner_;
};

/// The epic quests, shown with the epic chapters.
class EpicQuest {
 public:
  EpicQuest(TalvornManager& lobby, Widget& place);
  EpicQuest(const EpicQuest&) = delete;

  void refreshEpicQeust();
  bool check_epic_complete() const;
  void get_epic_reward();
  void epic_link();

 private:
  TalvornManager& lobby_;
  Context& game_;
  QuestBanner banner_;
};

}  // namespace dz
