#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"

namespace dz {

struct Context;

struct StageTitle {
  /// "Chapter 3"
  std::string number;
  std::string name;
};

/// Of a chapter or an epic chapter.
StageTitle stage_title(const Context& game, bool epic, int index);

/// A stage's landscape in a frame, with the robot facing its boss and a line of description.
class StageCard {
 public:
  StageCard(Widget& parent, Context& game);

  /// For laying more over it.
  Box& root() const { return root_; }

  /// A boss that is not `revealed` is a silhouette.
  void show_chapter(int chapter, bool revealed);
  void show_epic(int epic);

 private:
  void place_robot(float size, Vec2 position);

  Context& game_;
  std::vector<int> chapter_boss_;
  Box& root_;
  Image* landscape_;
  Node* boss_stage_;
  Ref<Node> boss_;
  Image* robot_;
  Image* frame_;
  Label* description_;
};

}  // namespace dz
