#pragma once

#include "lobby/stage_card.h"
#include "presentation/item_icons.h"

namespace dz {

// The parts of a notice keep their room while hidden, so that they can be revealed one by one.

struct ChapterNoticeView {
  ChapterNoticeView(Context& game, skin::Action close_action);
  void hide_all() const;

  Box& root;
  Widget& light;
  Widget& heading;
  Label& number;
  Label& title;
  StageCard card;
  Button& close;
};

struct ItemNoticeView {
  ItemNoticeView(Context& game, skin::Action close_action);
  void hide_all() const;

  Box& root;
  Widget& light;
  Label& headline;
  Box& item_frame;
  ItemTile item;
  Label& kind;
  Label& name;
  Label& description;
  Button& close;
};

struct ContentNoticeView {
  ContentNoticeView(Context& game, skin::Action close_action);
  void hide_all() const;

  Box& root;
  Widget& light;
  Label& headline;
  Label& title;
  Box& frame;
  Image& plate;
  Image& picture;
  Label& text;
  Button& close;
};

}  // namespace dz
