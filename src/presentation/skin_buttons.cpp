/*
 * Builds everything that is tapped, each starting as a bare hotspot with a control name and an
 * action. Plated buttons get their background from a tone, while tabs, cards and shortcuts set
 * their own look. A button remembers its caption and icon in `label` and `icon`, through which
 * later steps restyle them. `PriceButton` and `Tabs` only hold pointers to the widgets they made,
 * so they are of use only while those widgets exist.
 */
#include "presentation/skin.h"

namespace dz::skin {
namespace {

/// The shortest side of anything that is tapped.
constexpr float kTarget = 88;

Button& key(Widget& parent, Tone tone, std::string name, Action action) {
  // The disabled plate is the same for each tone, so `set_tone` changes only the normal one.
  Button& made = hotspot(parent, std::move(name), std::move(action)).disabled_background("ui_button_disabled");
  set_tone(made, tone);
  return made;
}

}  // namespace

Button& hotspot(Widget& parent, std::string name, Action action) {
  return parent.add<Button>(std::move(name), std::move(action));
}

void set_tone(Button& button, Tone tone) {
  // In the order of `Tone`, whose value is the index: `danger` is 3 and takes the fourth plate. A
  // new tone needs its plate at the same place, or the lookup runs past the end.
  constexpr std::string_view kPlates[] = {"ui_button_primary", "ui_button_secondary", "ui_button_quiet",
                                          "ui_button_danger", "ui_button_good"};
  button.set_background(kPlates[static_cast<int>(tone)]);
}

Button& button(Widget& parent, Tone tone, std::string name, const Caption& text, Action action) {
  Button& made =
      key(parent, tone, std::move(name), std::move(action)).as_row(8).pad(20, 8, 20, 18).min_size(140, kTarget);
  // `number` makes a label of one line; `wrap` lets a long caption break instead.
  made.label = number(made, text).font_size(30).wrap().ptr();
  return made;
}

Button& primary(Widget& parent, std::string name, const Caption& text, Action action) {
  return button(parent, Tone::primary, std::move(name), text, std::move(action));
}

Button& secondary(Widget& parent, std::string name, const Caption& text, Action action) {
  return button(parent, Tone::secondary, std::move(name), text, std::move(action));
}

Button& quiet_button(Widget& parent, std::string name, const Caption& text, Action action) {
  return button(parent, Tone::quiet, std::move(name), text, std::move(action));
}

Button& danger(Widget& parent, std::string name, const Caption& text, Action action) {
  return button(parent, Tone::danger, std::move(name), text, std::move(action));
}

Button& icon_button(Widget& parent, std::string name, std::string_view sprite, Action action, Tone tone) {
  // The padding takes 32 off each direction, 16 + 16 and 11 + 21, which leaves the icon a square
  // of 56.
  Button& made = key(parent, tone, std::move(name), std::move(action)).size(kTarget).pad(16, 11, 16, 21);
  made.icon = image(made, sprite).fill().ptr();
  return made;
}

Button& shortcut(Widget& parent, std::string name, std::string_view sprite, const Caption& text, Action action) {
  // The negative gap draws the caption 4 into the picture's box.
  Button& made = hotspot(parent, std::move(name), std::move(action)).as_column(-4).pad(4).min_size(kTarget, kTarget);
  made.icon = image(made, sprite, 76).ptr();
  made.label = number(made, text).font_size(21).wrap().ptr();
  return made;
}

Button& card_button(Widget& parent, std::string name, Action action) {
  Button& made = hotspot(parent, std::move(name), std::move(action));
  return made.as_column().background("ui_card").pad(20, 16, 20, 22).min_size(kTarget, kTarget);
}

Button& tap_anywhere(Widget& parent, std::string name, const Caption& hint, Action action) {
  Button& made = hotspot(parent, std::move(name), std::move(action)).at(kCentre).fill().bleed().still();
  made.label = number(made, hint).tinted(kQuiet).at(kBottom, {0, 72}).pad(32, 0).idles(Idle::blink).ptr();
  return made;
}

void PriceButton::set(std::string_view text, bool affordable) const {
  price->set_text(text);
  // The colour is set in both cases, so a price that was red turns plain again once it can be
  // paid.
  price->set_color(affordable ? kText : Color::rgb(0xff7580));
}

PriceButton price_button(Widget& parent, std::string name, const Caption& text, std::string_view currency_sprite,
                         Action action, Tone tone) {
  // `button` lays out a row; this turns it into a column, with the caption above the cost.
  Button& made = button(parent, tone, std::move(name), text, std::move(action)).as_column(-2);
  made.label->font_size(24).set_active(!text.empty());
  Box& cost = row(made, 6);
  made.icon = image(cost, currency_sprite, 40).ptr();
  // The price starts empty, until `set` is called.
  return {&made, &number(cost).font_size(30)};
}

void Tabs::select(int index) const {
  // An index that fits no tab, such as -1, leaves them all without highlight.
  for (int place = 0; place < count_of(buttons); ++place) {
    buttons[place]->set_background(place == index ? "ui_tab" : "");
    buttons[place]->label->set_color(place == index ? kText : kQuiet);
  }
}

Tabs tabs(Widget& parent, std::string_view operation, const std::vector<Caption>& captions,
          const std::function<void(int)>& on_tap) {
  Tabs made{&row(parent, 0).background("ui_inset").fill_x()};
  for (int index = 0; index < count_of(captions); ++index) {
    Button& tab = hotspot(*made.root, control(operation, index));
    // Each tab keeps its own copy of `on_tap`, so the caller's may go away. An empty one is not
    // wrapped, since calling it would throw.
    if (on_tap) tab.on_tap = [on_tap, index] { on_tap(index); };
    tab.as_row(6).grow().fill_y().pad(12, 6, 12, 12).min_size(kTarget, kTarget);
    tab.label = number(tab, captions[index]).font_size(26).wrap().ptr();
    made.buttons.push_back(&tab);
  }
  // Highlights the first tab without calling `on_tap`, so the caller has to show the first
  // contents itself. With no captions this does nothing.
  made.select(0);
  return made;
}

}  // namespace dz::skin
