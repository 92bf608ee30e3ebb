/*
 * Draws the picture card of a stage, either a chapter with its boss or an epic with the robot
 * alone, and supplies the titles of both. The layers are made once, and showing a stage swaps
 * their sprites, colours and texts. Only the boss is built anew, because its rig differs by
 * chapter, and it is then scaled and placed to fit its room on the card.
 */
#include "lobby/stage_card.h"

#include "battle/enemies/monster_template.h"
#include "engine/motion/animator.h"
#include "engine/render/sprites.h"
#include "presentation/skin.h"
#include "services/context.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

// Names start at 70 and descriptions at 80 of the same list, so there is room for ten epics before
// the two overlap.
constexpr TextId kEpicNames{TextList::ui2_script, 70};
constexpr TextId kEpicDescriptions{TextList::ui2_script, 80};

constexpr Color kSilhouette = Color::rgb(0x1c1a30);
constexpr Vec2 kCardSize{640, 448};
/// The room of the boss, and where its feet stand, in design pixels from the middle of the card.
constexpr Vec2 kBossRoom{310, 280};
constexpr Vec2 kBossFeet{70, -138};

// One looping motion for every boss, made of tracks that address the parts of a rig by name.
const AnimatorController& looming() {
  const auto sway = [](std::string_view part, Track::Property property, float rest, float peak) {
    // Ends on the value it starts with, so the loop has no jump.
    return Track{part, property, {{0, rest}, {0.5f, peak}, {1, rest}}};
  };
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid.
  static const AnimatorController controller{.states = {{.name = "idle",
                                                         .length = 1.8f,
                                                         .loop = true,
                                                         .tracks = {sway("body", Track::scale_y, 1, 1.05f),
                                                                    sway("head", Track::rotation, -2, 3),
                                                                    sway("jaw", Track::rotation, 0, -9),
                                                                    sway("arm_a", Track::rotation, 6, -6),
                                                                    sway("arm_b", Track::rotation, -6, 6),
                                                                    sway("wing_a", Track::rotation, 10, -10),
                                                                    sway("wing_b", Track::rotation, -10, 10),
                                                                    sway("tail", Track::rotation, -7, 7),
                                                                    sway("glow", Track::alpha, 0.6f, 1),
                                                                    {"spin", Track::spin, {{0, 0}, {1, 360}}}}}}};
  return controller;
}

}  // namespace

// `index` counts from 0 and the number shown from 1: index 0 is titled as number 1.
StageTitle stage_title(const Context& game, bool epic, int index) {
  if (epic) return {game.text(Text::epic_number, index + 1), game.text(kEpicNames + index)};
  return {game.text(Text::chapter_number, index + 1), game.text(TextList::chapter_title, index)};
}

StageCard::StageCard(Widget& parent, Context& game)
    : game_(game),
      chapter_boss_(load_monster_templates(game.assets).chapter_boss),
      root_(skin::stack(parent).size(kCardSize.x, kCardSize.y)) {
  landscape_ = &skin::image(root_).size(kCardSize.x, kCardSize.y);
  boss_stage_ = &skin::stage(root_);
  robot_ = &skin::image(root_);
  Box& strip =
      skin::stack(root_).at(kBottom).fill_x().height(76).pad(24, 4, 24, 6).background({0.04f, 0.05f, 0.1f, 0.8f});
  description_ = &skin::body(strip).font_size(24).fill();
  // Reaches 14 pixels beyond the card on each side.
  frame_ = &skin::image(root_, "lobby_card_frame").size(kCardSize.x + 28, kCardSize.y + 28).at(kCentre);
}

void StageCard::place_robot(float size, Vec2 position) {
  // A negative skin falls back to the picture of skin 0.
  robot_->set_sprite("robot_thumb_", std::max(game_.save().current_skin, 0));
  robot_->size(size).at(kCentre, position);
}

void StageCard::show_chapter(int chapter, bool revealed) {
  landscape_->set_sprite("card_", chapter);
  frame_->color = skin::kBlue;
  description_->set_text(game_.text(TextList::chapter_content, chapter));
  place_robot(170, {-175, -66});

  // The boss of the chapter shown before has to go, or two would stand on the card.
  if (boss_) boss_->destroy();
  Node& boss = boss_stage_->add_child("boss");
  boss_ = boss;
  const Sprite& rig = game_.sprite("boss_", chapter_boss_.at(chapter));
  add_rig(boss, rig);
  // A boss not yet revealed appears only as a dark shape.
  if (!revealed) boss.tint = kSilhouette;
  boss.add<Animator>(looming());

  const Vec2 size = rig.quad.max - rig.quad.min;
  // The tighter side decides, and small rigs grow to 1.5 times at most. A rig of 400 by 560 gets
  // the lesser of 0.775 and 0.5, so 0.5.
  const float zoom = std::min({kBossRoom.x / size.x, kBossRoom.y / size.y, 1.5f});
  // The middle of the lower edge. Its x is negated because the scale below mirrors the boss.
  const Vec2 feet{-(rig.quad.min.x + rig.quad.max.x) / 2, rig.quad.min.y};
  boss.set_scale({-zoom, zoom});
  // Moves the boss so that its feet land on `kBossFeet`. With x from -100 to 300, a lower edge at
  // -50 and a zoom of 0.5, `feet` is {-100, -50} and the position {120, -113} in pixels, which
  // puts the feet at {70, -138}.
  boss.set_position((kBossFeet - feet * zoom) / kPixelsPerUnit);
}

void StageCard::show_epic(int epic) {
  landscape_->set_sprite("card_epic_", epic);
  frame_->color = skin::kViolet;
  description_->set_text(game_.text(kEpicDescriptions + epic));
  // The robot stands larger and near the middle, since no boss shares the card.
  place_robot(270, {0, -16});
  if (boss_) boss_->destroy();
}

}  // namespace dz
