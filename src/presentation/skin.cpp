/*
 * Builds the containers and text labels that the rest of the interface is made of, and keeps
 * labels made from a `TextId` in the current language. Each text builder passes its caption
 * through `set_caption`, which writes a literal directly or has the scene's `Skin` bind the label.
 * The `Skin` keeps one entry for each text, with the labels that show it, and a callback from the
 * data manager refreshes them when the text changes.
 */
#include "presentation/skin.h"

#include "data/data_manager.h"
#include "engine/scene/scene.h"

namespace dz {

Skin::Skin(Node& node, DataManager& data) : Component(node), data_(data), fonts_(Fonts::of(node.scene())) {
  // Makes this the `Skin` that `set_caption` finds through a label's scene.
  scene().provide(*this);
}

// The language is read on each update, so whoever changes it need not tell the fonts.
void Skin::update(float /*dt*/) { fonts_.set_language(data_.myPlayerData.language_code); }

void Skin::bind(Label& label, TextId id) {
  // The data manager never forgets a binding, so there is one for each text, however often screens are rebuilt.
  const auto [entry, fresh] = bindings_.try_emplace({id.list, id.index});
  // The callback below keeps this reference. That works because a `std::map` does not move its
  // entries when others are added, and none is erased.
  Binding& binding = entry->second;
  // Removed first, so that binding a label twice to the same text does not list it twice.
  binding.labels.remove(label);
  binding.labels.add(label);
  // A fresh entry is still empty here and gets its text through the callback; a later label takes
  // the text already received.
  label.set_text(binding.text);
  if (!fresh) return;
  data_.bind_label(id, [skin = Ref<Skin>(this), &binding](const std::string& text) {
    // The binding lives inside the `Skin`, so it must not be touched once the `Skin` is gone.
    if (!skin) return;
    for (Label& bound : binding.labels) {
      // A label still showing the old text follows the change; one that has been given another is
      // left alone. If "Start" was bound and the label now says "3/5", it stays "3/5". The stored
      // text may therefore be replaced only after the loop.
      if (bound.text() == binding.text) bound.set_text(text);
    }
    binding.text = text;
  });
}

namespace skin {
namespace {

Label& label(Widget& parent, const Caption& text, const TextStyle& style) {
  Label& made = parent.add<Label>("", style);
  set_caption(made, text);
  return made;
}

void rule(Widget& parent) { divider(parent).grow(); }

}  // namespace

std::string control(std::string_view operation, int argument) {
  return std::string(operation) + "(" + std::to_string(argument) + ")";
}

Box& stack(Widget& parent) { return parent.add<Box>(); }
Box& row(Widget& parent, float gap) { return stack(parent).as_row(gap); }
Box& column(Widget& parent, float gap) { return stack(parent).as_column(gap); }
Box& grid(Widget& parent, int columns, float gap) { return stack(parent).as_grid(columns, gap); }

Box& spacer(Widget& parent, float size) {
  if (size == 0) return stack(parent).grow();
  // The parent's flow is read once, now, so the parent must be made a row before the spacer is
  // added. A size of 16 is a width in a row and a height elsewhere.
  return parent.layout().flow == Flow::row ? stack(parent).width(size) : stack(parent).height(size);
}

ScrollList& scroll(Widget& parent, float gap) { return parent.add<ScrollList>().gap(gap).pad(0, 8); }
Box& card(Widget& parent) { return column(parent).background("ui_card").pad(20, 16, 20, 22); }
Box& inset(Widget& parent) { return column(parent).background("ui_inset").pad(18); }
Box& glass(Widget& parent) { return column(parent).background("ui_glass").pad(20, 16); }
Box& pill(Widget& parent) { return row(parent, 8).background("ui_pill").pad(18, 4).min_size(0, 48).snug(); }
Box& divider(Widget& parent) { return stack(parent).height(3).fill_x().background("ui_band", Color::rgb(0x46548f)); }

void set_caption(Label& label, const Caption& text) {
  if (!text.id) return label.set_text(text.literal);
  Skin* skin = label.scene().find<Skin>();
  if (!skin) throw std::logic_error("a caption made from a TextId needs a Skin in the scene");
  skin->bind(label, *text.id);
}

Label& title(Widget& parent, const Caption& text) { return label(parent, text, {44, kText, true, 4}); }
Label& heading(Widget& parent, const Caption& text) { return label(parent, text, {30, kText, true}); }
Label& body(Widget& parent, const Caption& text) { return label(parent, text, {26, kText}); }
Label& quiet(Widget& parent, const Caption& text) { return label(parent, text, {22, kQuiet}); }
Label& number(Widget& parent, const Caption& text) { return label(parent, text, {28, kText, true, 3}).one_line(); }

Label& ribbon(Widget& parent, const Caption& text, Color color) {
  // `color` tints only the banner; the text keeps the colour of a title.
  Box& banner = stack(parent).background("ui_ribbon", color).pad(60, 10, 60, 26).min_size(440, 96).snug();
  return title(banner, text).font_size(40).one_line();
}

Label& section(Widget& parent, const Caption& text) {
  Box& line = row(parent, 16).pad(0, 4).fill_x();
  // The rules on both sides grow alike, which keeps the heading in the middle.
  rule(line);
  Label& made = heading(line, text).font_size(26).tinted(kQuiet);
  rule(line);
  return made;
}

Label& tag(Widget& parent, const Caption& text, Color color) {
  // Every colour of the palette is light enough to carry ink on its own.
  return number(parent, text)
      .font_size(20)
      .outline(0)
      .tinted(kInk)
      .background("ui_tag", color)
      .pad(12, 3, 12, 6)
      .snug();
}

Label& bubble(Widget& parent, const Caption& text) {
  Label& made = body(parent, text).bold().tinted(kPanel).background("ui_bubble").pad(24, 16, 24, 20).snug();
  // The tail is a child of the label, so it goes wherever the bubble goes, hanging 18 below its
  // lower edge.
  image(made, "ui_bubble_tail").at(kBottom, {0, -18});
  return made;
}

}  // namespace skin
}  // namespace dz
