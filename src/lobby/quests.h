#pragma once

#include "engine/scene/node.h"

namespace dz {

class Button;
struct Context;
class Image;
class Label;
class TalvornManager;
class Widget;

/// The chapter that a beginner quest from 18 on asks the player to clear.
int novice_target_chapter(int m_target);

/// The beginner and epic quest banners.
class Quests : public Component {
 public:
  Quests(Node& node, TalvornManager& lobby);

  /// Builds both banners in a place of the chapter panel; at most one shows at a time.
  void build_banners(Widget& place);

  void refreshNoviceQeust();
  bool check_novice_complete() const;
  /// Pays a quest that is complete; for one that is not, leads to where it is done.
  void get_novice_reward();
  void novice_link();

  void refreshEpicQeust();
  bool check_epic_complete() const;
  void get_epic_reward();
  void epic_link();

 private:
  struct Banner {
    Button* root = nullptr;
    Label* quest_text = nullptr;
    Label* reward_text = nullptr;
    Label* link_text_obj = nullptr;
    Label* claim_text = nullptr;
    Image* claim_rim = nullptr;
    Image* red_circle_obj = nullptr;

    void fill(const std::string& quest, int rubies, bool complete, bool dot) const;
  };
  static Banner build_banner(Widget& place, const char* control, const char* icon, std::function<void()> on_tap);
  /// Pays the current beginner quest and moves on to the next. Neither checks nor saves.
  void get_novice_quest_reward();

  TalvornManager& lobby_;
  Context& game_;
  Banner novice_;
  Banner epic_;
};

}  // namespace dz
