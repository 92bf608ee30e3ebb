/*
 * Builds full-screen layers, overlays, popups and pages as widget trees and returns references or
 * pointers to the parts that callers fill in. Everything starts from `layer`, a named panel that
 * is hidden at first, and `screen` adds the setup that overlays, popups and pages share. The close
 * button of a popup or page hides the root without destroying it, so the returned pointers are not
 * invalidated by closing.
 */
#include "presentation/skin.h"

namespace dz::skin {
namespace {

constexpr Color kShade = Color::rgb(0x070813);

Box& screen(Widget& parent, std::string_view name) {
  return layer(parent, name).blocks().bleed().enters(Entrance::fade);
}

// Captures `root` by reference, so the action must not outlive that box. The close buttons that
// receive it sit inside the same root.
Action hiding(Box& root) {
  return [&root] { root.hide(); };
}

}  // namespace

Box& layer(Widget& parent, std::string_view name) { return stack(parent).at(kCentre).fill().panel(name).hidden(); }

Box& overlay(Widget& parent, std::string_view name, float dim) {
  return screen(parent, name).background(kShade.with_alpha(dim)).as_column(20).pad(32);
}

Popup popup(Widget& parent, std::string_view name, const Caption& title_text, float width) {
  // The window comes in whole, so that nothing behind it shows through its words.
  Popup made{&screen(parent, name).enters(Entrance::dim).background(kShade.with_alpha(0.76f)).pad(0, 48)};
  made.window = column(*made.root, 0).width(width).background("ui_window").pad(0, 0, 0, 36).enters(Entrance::pop).ptr();
  Box& header = stack(*made.window).background("ui_header").height(100).pad(80, 6, 80, 18);
  made.title = title(header, title_text).font_size(36).fill().ptr();

  Box& contents = column(*made.window, 8).pad(32, 8, 32, 0);
  made.body = scroll(contents, 16).pad(0, 12).ptr();
  made.footer = row(contents, 16).ptr();
  made.close = icon_button(*made.window, "close", "ui_close", hiding(*made.root), Tone::danger).ptr();
  // The corner offset depends on the window's width: 700 gives -4, while 690 or less gives 12.
  made.close->pad(21, 16, 21, 26).at(kTopRight, {width > 690 ? -4 : 12, 16});
  made.close->alias = "close";
  return made;
}

Popup page(Widget& parent, std::string_view name, const Caption& title_text) {
  Popup made{&screen(parent, name)};
  backdrop(*made.root);
  made.window = column(*made.root, 10).fill().pad(20, 14, 20, 20).enters(Entrance::rise).ptr();
  Box& header = stack(*made.window).background("ui_bar").height(112).pad(112, 6, 112, 12);
  made.title = title(header, title_text).font_size(38).fill().ptr();
  made.close =
      icon_button(header, "close", "ui_arrow_left", hiding(*made.root), Tone::secondary).at(kLeft, {12, 2}).ptr();
  // Unlike in `popup`, the window fills its root, so the scroll area grows into the height that
  // header and footer leave.
  made.body = scroll(*made.window, 16).grow().ptr();
  made.footer = row(*made.window, 16).ptr();
  made.close->alias = "close";
  return made;
}

}  // namespace dz::skin
