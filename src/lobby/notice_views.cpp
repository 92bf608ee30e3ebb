/*
 * Builds the widgets of the three notices: a new chapter, a new item and new content. Each
 * constructor adds its parts to a dimmed overlay in the order of the members, and gives them an
 * entrance to play when they are revealed. The views hold no timing: hide_all clears the stage,
 * and the owner then shows part after part. The close action is also the owner's.
 */
#include "lobby/notice_views.h"

#include "services/context.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

// Returns the widget in its own type, so a Label stays a Label and can be bound straight to a
// member.
template <class T>
T& staged(T& widget, Entrance how) {
  return widget.keep_space().enters(how);
}

Box& notice(Context& game, std::string_view name) { return skin::overlay(game.layers.lobby, name, 0.45f).gap(24); }

/// Rays and stars about the middle of `parent`.
Box& build_light(Widget& parent, float size, Color color) {
  // Only the entrance is set here, without keep_space, unlike the staged parts.
  Box& light = skin::stack(parent).at(kCentre).enters(Entrance::fade);
  skin::rays(light, size, color);
  skin::sparkles(light, {size * 0.6f, size * 0.6f}, color);
  return light;
}

// The entrance is put on the box around the label, so that the whole ribbon drops in and not just
// its words. To hide or show the ribbon, callers must likewise go through the label's parent.
Label& build_ribbon(Widget& parent, TextId text) {
  Label& label = skin::ribbon(parent, text);
  staged(static_cast<Box&>(*label.parent()), Entrance::drop);
  return label;
}

Label& build_text(Widget& parent) { return staged(skin::body(parent).font_size(30).width(600), Entrance::rise); }

Button& build_close(Widget& parent, std::string name, skin::Action action) {
  skin::spacer(parent, 16);
  return staged(skin::primary(parent, std::move(name), Text::proceed, std::move(action)).width(360), Entrance::pop);
}

void hide(std::initializer_list<Widget*> parts) {
  for (Widget* part : parts) part->hide();
}

}  // namespace

ChapterNoticeView::ChapterNoticeView(Context& game, skin::Action close_action)
    : root(notice(game, "new_chapter_panel")),
      light(build_light(root, 1300, skin::kBlue)),
      heading(*build_ribbon(root, Text::new_chapter_open).parent()),
      number(staged(skin::title(root).font_size(40).tinted(skin::kAccent), Entrance::from_left)),
      title(staged(skin::title(root).font_size(64).one_line(), Entrance::from_right)),
      card(root, game),
      close(build_close(root, "hide_new_chapter", std::move(close_action))) {
  // The card builds its own root, so it can be staged only once the member exists.
  staged(card.root(), Entrance::stamp);
}

// Leaves root alone: the overlay stays up while its parts are hidden.
void ChapterNoticeView::hide_all() const { hide({&light, &heading, &number, &title, &card.root(), &close}); }

ItemNoticeView::ItemNoticeView(Context& game, skin::Action close_action)
    : root(notice(game, "new_chipset_panel")),
      light(build_light(root, 1000, skin::kGold).at(kCentre, {0, 110})),
      headline(build_ribbon(root, Text::new_chipset_found)),
      item_frame(staged(skin::column(root, 14).height(400), Entrance::stamp)),
      item(item_tile(item_frame, 240)),
      kind(skin::tag(item_frame, "CHIPSET", skin::kBlue)),
      name(staged(skin::title(root).font_size(56), Entrance::pop)),
      description(build_text(root)),
      close(build_close(root, "hide_new_chipset", std::move(close_action))) {}

// The tile and the kind tag are children of item_frame and vanish with it, so they are not listed.
void ItemNoticeView::hide_all() const { hide({headline.parent(), &light, &item_frame, &name, &description, &close}); }

ContentNoticeView::ContentNoticeView(Context& game, skin::Action close_action)
    : root(notice(game, "new_content_panel")),
      light(build_light(root, 1200, skin::kViolet)),
      headline(build_ribbon(root, Text::new_content_open)),
      title(staged(skin::title(root).font_size(60), Entrance::pop)),
      frame(staged(skin::stack(root).size(380), Entrance::stamp)),
      plate(skin::image(frame, "lobby_medal")),
      picture(skin::image(frame, {}, 240).idles(Idle::bob)),
      text(build_text(root)),
      close(build_close(root, "hide_new_content", std::move(close_action))) {}

// The plate and the picture go with their frame.
void ContentNoticeView::hide_all() const { hide({&light, headline.parent(), &title, &frame, &text, &close}); }

}  // namespace dz
