/*
 * Holds the pieces that the mode panels share: the picture card, the daily limit lines and the
 * level row with its lock. The panels own these pieces and pass in their own numbers at each
 * refresh, so no count or chapter is stored here.
 */
#include "lobby/modes/mode_views.h"

#include "lobby/calendar.h"
#include "services/context.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {

ModeCard mode_card(Widget& parent, std::string_view sprite, float height) {
  Box& frame = skin::inset(parent).pad(6);
  Box& window = skin::stack(frame).height(height).clips();
  return {skin::image(window, sprite).fit(Image::Fit::cover).fill().ptr(),
          skin::column(window, 2).background(skin::kInk.with_alpha(0.72f)).pad(16, 8).fill_x().at(kBottom).ptr()};
}

DayLimit::DayLimit(Widget& parent) {
  Box& line = skin::row(parent);
  runs_left_text = skin::body(line).bold().leading().grow().ptr();
  skin::image(line, "icon_clock", 34);
  reset_text = &skin::quiet(line);
}

bool DayLimit::refresh(const Context& game, int runs_left) const {
  const ServerTime& clock = game.services.server_time;
  const TimeSpan left = until_midnight(clock.Now);
  reset_text->set_text(clock.offlineFlag
                           ? game.text(Text::resets_in, "??", "??")
                           : game.text(Text::resets_in, two_digits(left.hours()), two_digits(left.minutes())));
  // A count below zero is shown as 0, so a limit of 3 with 4 runs used reads 0 in the danger
  // colour and the result is false. Offline, the count is unknown and the result is false whatever
  // was passed.
  runs_left_text->set_text(clock.offlineFlag ? game.text(Text::runs_left, "??")
                                             : game.text(Text::runs_left, std::max(runs_left, 0)));
  runs_left_text->set_color(clock.offlineFlag || runs_left > 0 ? skin::kAccent : skin::kDangerText);
  return !clock.offlineFlag && runs_left > 0;
}

LevelRow::LevelRow(Widget& parent, std::string_view icon)
    : root(skin::card(parent).as_row(14).pad(18, 12).min_size(0, 116).ptr()) {
  skin::image(*root, icon, 76);
  name = skin::heading(*root).leading().grow().ptr();
}

void LevelRow::finish() { lock = skin::lock(*root); }

// Needs play to be set and finish() to have been called, as both pointers are used unchecked. With
// an opening chapter of 18, a latest chapter of 17 is locked and 18 is open.
void LevelRow::refresh(const Context& game, const std::string& title, int opening_chapter) const {
  const bool locked = game.data.get_latest_opened_chapter() < opening_chapter;
  name->set_text(title);
  name->set_alpha(locked ? 0 : 1);
  play->set_active(!locked);
  lock.root->set_active(locked);
  skin::set_caption(*lock.label, game.text(Text::unlocks_after_chapter, opening_chapter));
}

}  // namespace dz
