/*
 * Plays the opening of drawn boxes one by one, then a grid of the whole haul. Draws wait in
 * willshow_gacha_list and move to showed_gacha_list as their box comes up; next_gacha() is the one
 * step that decides between another box, the grid, and the end. The Next button, Skip and the Back
 * key all lead to it. The lobby's main panel is hidden while a box or the grid is up. Nothing is
 * credited here.
 */
#include "lobby/shop/box_reveal.h"

#include "battle/actors/player1.h"
#include "battle/flow/play_manager.h"
#include "engine/render/particles.h"
#include "lobby/shop/draw_rules.h"
#include "lobby/talvorn_manager.h"
#include "presentation/sound_manager.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

// Both tables are indexed by a draw's grade, which travels in IdAmount::amount.
constexpr Color gacha_grade_colors[kDrawGrades] = {skin::kText, Color::rgb(0x6cc0ff), skin::kGold};
constexpr Color kBadgeColors[kDrawGrades] = {Color::rgb(0x66709c), skin::kBlue, Color::rgb(0xf08a1c)};

}  // namespace

// The screens are built in the initializer list and need game_, so game_ must stay declared before
// them. Their buttons keep a reference to this object, which therefore must not move.
BoxReveal::BoxReveal(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      gacha_panel(build_box_screen(game_.layers.popups, *this)),
      gacha_result_panel(build_draw_grid(game_.layers.popups, *this)) {}

void BoxReveal::reveal(const std::vector<IdAmount>& draws, bool drones) {
  drone_flag = drones;
  willshow_gacha_list.assign(draws.begin(), draws.end());
  showed_gacha_list.clear();
  next_gacha();
}

// With boxes waiting, the front one is recorded as shown and opened. With none left, a draw made
// while a player exists in battle goes on to the game-over result, without the grid. Otherwise the
// lobby returns, and the grid follows only for two or more draws, as a single one has just been
// seen.
void BoxReveal::next_gacha() {
  if (!willshow_gacha_list.empty()) {
    showed_gacha_list.push_back(willshow_gacha_list.front());
    willshow_gacha_list.pop_front();
    gacha_panel.root->hide();
    show_gacha_panel(showed_gacha_list.back());
  } else if (lobby_.battle()._player1) {
    gacha_panel.root->hide();
    lobby_.battle().show_gameover_result();
  } else {
    hide_gahca_panel();
    if (showed_gacha_list.size() > 1) show_gacha_result_panel();
  }
}

// The box on screen is already in showed_gacha_list, so adding the waiting ones completes the haul
// in draw order. Skipping at the third of ten gives 3 + 7 = 10. With the queue empty, next_gacha()
// then takes one of its closing branches.
void BoxReveal::skip_gacha() {
  showed_gacha_list.insert(showed_gacha_list.end(), willshow_gacha_list.begin(), willshow_gacha_list.end());
  willshow_gacha_list.clear();
  next_gacha();
}

bool BoxReveal::close() {
  if (gacha_result_panel.root->active()) {
    hide_gacha_result_panel();
    return true;
  }
  if (!gacha_panel.root->active()) return false;
  next_gacha();
  return true;
}

// Shared by the box screen and the grid. The amount of a draw is its grade, not a number of
// copies; kCopiesOfDraw turns it into the count shown. The grade is also added to
// Text::shop_draw_grades, so those texts must stay consecutive and in grade order.
void BoxReveal::show_draw(IdAmount draw, const ItemTile& item, Label& badge, Label& name) const {
  const int grade = draw.amount;
  if (drone_flag) {
    item.show_drone(draw.id, 0);
  } else {
    item.show_chipset(game_.data, draw.id, 0);
  }
  item.note->set_text(format("X {0}", kCopiesOfDraw[grade]));
  item.note->set_color(gacha_grade_colors[grade]);
  badge.set_text(game_.text(Text::shop_draw_grades + grade));
  badge.set_background("ui_tag", kBadgeColors[grade]);
  name.set_text(game_.text(drone_flag ? TextList::drone_name : TextList::chipset_name, draw.id));
  name.set_color(gacha_grade_colors[grade]);
}

void BoxReveal::show_gacha_panel(IdAmount m_target) {
  const BoxScreen& view = gacha_panel;
  const int grade = m_target.amount;
  const Color color = gacha_grade_colors[grade];
  // The drone test comes first because a drone's id must not be used as an index into the
  // chipsets.
  const std::string box = drone_flag                                           ? "box_drone"
                          : game_.design().chipsets[m_target.id].is_hchipset() ? "box_hchipset"
                                                                               : "box_chipset";
  view.box->set_sprite(box);
  view.open_box->set_sprite(box + "_open");
  show_draw(m_target, view.item, *view.badge, *view.name);
  view.description->set_text(game_.text(drone_flag ? TextList::drone_content : TextList::chipset_content, m_target.id));
  view.description->set_color(color);

  // The better the draw, the bigger the show.
  const auto splendour = static_cast<float>(grade);
  // Grade 0 gives rays of 640 at alpha 0.4, a glow of 0.25 and 14 sparks. Grade 2 gives 640 + 520
  // = 1160 at alpha 1.0, a glow of 0.55 and 58 sparks.
  view.rays->size(640 + 260 * splendour).tinted(color.with_alpha(0.4f + 0.3f * splendour));
  view.glow->tinted(color.with_alpha(0.25f + 0.15f * splendour));
  view.sparks->style.count = 14 + 22 * grade;
  view.sparks->style.color = color;

  // The box being shown has already left the queue, so the first of ten reads 9.
  const int waiting = count_of(willshow_gacha_list);
  view.next->label->set_text(waiting > 0 ? game_.text(Text::shop_next_box, waiting) : game_.text(Text::ok));
  lobby_.mainPanel().hide();
  view.root->show();
  view.root->run(show_gacha_motion());
}

// All staged parts are hidden first, since the same widgets served the previous box. The badge is
// listed besides the prize that contains it because it appears later. The waits add up to 0.35 s
// for the burst, 0.5 s for the prize and 1.45 s for the Next button.
Routine BoxReveal::show_gacha_motion() {
  const BoxScreen& view = gacha_panel;
  const std::array<Widget*, 8> staged{view.box,   view.open_box, view.burst,       view.prize,
                                      view.badge, view.name,     view.description, view.next};
  for (Widget* part : staged) part->hide();
  co_await next_frame();

  view.box->show();
  game_.sound.PlayFx(Clip::box_open);
  // As long as the shake animation, so the closed box is swapped just as its motion ends.
  co_await seconds(0.35f);
  view.box->hide();
  view.open_box->show();
  view.burst->show();
  co_await seconds(0.15f);
  view.prize->show();
  game_.sound.PlayFx(Clip::box_chipset_out);
  co_await seconds(0.35f);
  view.badge->show();
  co_await seconds(0.3f);
  view.name->show();
  view.description->show();
  co_await seconds(0.3f);
  view.next->show();
}

void BoxReveal::hide_gahca_panel() {
  gacha_panel.root->hide();
  lobby_.mainPanel().show();
}

// Cells are made anew for each haul, one for each shown draw, so one index serves both lists.
// Grade 0 gets neither badge nor rays here, though the box screen shows them for every grade.
void BoxReveal::show_gacha_result_panel() {
  DrawGrid& view = gacha_result_panel;
  view.make_cells(count_of(showed_gacha_list));
  for (int index = 0; index < count_of(view.cells); ++index) {
    const DrawGrid::Cell& cell = view.cells[index];
    const IdAmount draw = showed_gacha_list[index];
    show_draw(draw, cell.item, *cell.badge, *cell.name);
    cell.badge->set_active(draw.amount > 0);
    cell.rays->tinted(gacha_grade_colors[draw.amount]).set_active(draw.amount > 0);
  }
  lobby_.mainPanel().hide();
  view.root->show();
  view.root->run(show_gacha_result_motion());
}

// make_cells() leaves the cells hidden, and each takes two beats to come in. Ten cells need 0.1 +
// 10 × 0.2 + 0.1 = 2.2 s before the close button appears.
Routine BoxReveal::show_gacha_result_motion() {
  const DrawGrid& view = gacha_result_panel;
  const Wait beat = seconds(0.1f);
  view.close->hide();
  co_await next_frame();
  co_await beat;
  for (const DrawGrid::Cell& cell : view.cells) {
    cell.root->show();
    co_await beat;
    game_.sound.PlayFx(Clip::box_chipset_out);
    co_await beat;
  }
  co_await beat;
  view.close->show();
}

void BoxReveal::hide_gacha_result_panel() {
  gacha_result_panel.root->hide();
  lobby_.mainPanel().show();
}

}  // namespace dz
