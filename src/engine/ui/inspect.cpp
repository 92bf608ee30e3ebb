#include "engine/ui/inspect.h"

#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/widgets.h"

namespace dz::inspect {
namespace {

template <class T>
void collect(const Node& branch, bool faded_too, std::vector<T*>& found) {
  if (!branch.active_in_hierarchy() || (branch.tint.a <= 0 && !faded_too)) return;
  if (auto* widget = dynamic_cast<T*>(Widget::on(branch))) found.push_back(widget);
  for (const Node& child : branch.children()) collect(child, faded_too, found);
}

template <class T>
std::vector<T*> shown(Ui& ui, bool faded_too = false) {
  ui.refresh();
  std::vector<T*> found;
  collect(ui.node(), faded_too, found);
  return found;
}

/// The middle if it is free, else a point nearer the edge that is.
std::optional<Vec2> free_point(Ui& ui, const Button& button) {
  const Rect area = button.screen_rect();
  for (const float y : {0.f, -0.4f, 0.4f}) {
    for (const float x : {0.f, -0.4f, 0.4f}) {
      const Vec2 point = area.centre() + area.size() * Vec2{x, y};
      if (ui.widget_at(point) == &button) return point;
    }
  }
  return std::nullopt;
}

/// Scrolls the lists around the button to it, and back again unless it is reached and they are to `stay`.
std::optional<Vec2> scroll_and_find(Ui& ui, const Button& button, bool stay) {
  if (!button.interactable || button.control.empty()) return std::nullopt;
  std::vector<std::pair<ScrollList*, float>> lists;
  for (Widget* above = button.parent(); above; above = above->parent()) {
    auto* list = dynamic_cast<ScrollList*>(above);
    if (!list || list->range() == 0) continue;
    lists.emplace_back(list, list->scrolled());
    list->scroll_to(button);
  }
  const std::optional<Vec2> point = free_point(ui, button);
  if (!point || !stay) {
    for (const auto& [list, distance] : lists) list->scroll_to(distance);
  }
  return point;
}

/// Whether a column or a row with too much in it has pushed the label off the screen.
bool pushed_out(const Ui& ui, const Label& label) {
  Vec2 place{0, 0};
  for (const Widget* widget = &label; widget != &ui; widget = widget->parent()) {
    if (!widget || widget->layout().anchor || dynamic_cast<const ScrollList*>(widget)) return false;
    place += widget->home();
  }
  const Rect window = ui.window().grown(1);
  const Rect area = Rect::around(place, label.extent());
  return !window.contains(area.min) || !window.contains(area.max);
}

/// Whether a row's children run from the right; nothing unless it is a row with two or more in its flow.
std::optional<bool> runs_from_right(const Widget* row) {
  if (!row || row->layout().flow != Flow::row) return std::nullopt;
  std::vector<float> places;
  for (const Node& node : row->node().children()) {
    const Widget* child = Widget::on(node);
    if (child && node.active() && !child->layout().anchor) places.push_back(child->home().x);
  }
  if (places.size() < 2) return std::nullopt;
  return places.front() > places.back();
}

/// Room that a line leaves in its box, in design pixels, beyond which it is seen to lie at one side.
constexpr float kSpareRoom = 4;

/// `over` seen through `top`.
Color through(Color top, Color over) {
  const auto mix_in = [&](float upper, float lower) { return upper * top.a + lower * (1 - top.a); };
  return {mix_in(top.r, over.r), mix_in(top.g, over.g), mix_in(top.b, over.b), 1};
}

/// The colour of the plates behind a label's letters, its own included, where they hide what lies under them; nothing
/// where the label lies over pictures or the world. Each plate counts by the colour of its middle.
std::optional<Color> plate_behind(const Ui& ui, const Label& label) {
  std::vector<Color> plates;
  for (const Widget* widget = &label; widget && widget != &ui; widget = widget->parent()) {
    Color plate = widget->background_color();
    if (const Sprite* sprite = widget->background_sprite()) plate = plate * ui.scene().art().middle_color(*sprite);
    if (widget != &label) plate.a *= widget->node().tint.a;
    if (plate.a <= 0.01f) continue;
    plates.push_back(plate);
    if (plate.a < 0.99f) continue;
    Color seen = plates.back();
    for (auto upper = plates.rbegin() + 1; upper != plates.rend(); ++upper) seen = through(*upper, seen);
    return seen;
  }
  return std::nullopt;
}

/// Whether each letter of a text in that style is large enough, and carried by its rim.
bool carried_in_world(const TextStyle& style, std::string_view text) {
  if (style.size < kLegibleSize - 0.01f || style.outline < kCarryingRim) return false;
  return std::ranges::all_of(parse_markup(text), [&](const StyledChar& letter) {
    return contrast(letter.color.value_or(style.color), TextBlock::kRimColor) >= kLegibleContrast;
  });
}

void collect_illegible(const Node& branch, std::vector<std::string>& found) {
  if (!branch.active_in_hierarchy()) return;
  if (const auto* text = branch.get<WorldText>(); text && !text->text().empty()) {
    if (text->block().clipped() || !carried_in_world(text->block().style(), text->text())) {
      found.push_back(strip_tags(text->text()));
    }
  }
  if (const auto* numbers = branch.get<FloatingText>()) {
    for (const FloatingText::Shown& shown : numbers->in_air()) {
      if (!carried_in_world(shown.style, shown.text)) found.push_back(shown.text);
    }
  }
  for (const Node& child : branch.children()) collect_illegible(child, found);
}

}  // namespace

std::vector<std::string> controls(Ui& ui) {
  std::vector<std::string> names;
  for (const Button* button : shown<Button>(ui)) {
    if (!scroll_and_find(ui, *button, false)) continue;
    for (const std::string& name : {button->control, button->alias}) {
      if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
    }
  }
  return names;
}

std::optional<Vec2> reach(Ui& ui, std::string_view control) {
  for (const Button* button : shown<Button>(ui)) {
    if (control.empty() || (button->control != control && button->alias != control)) continue;
    if (const auto point = scroll_and_find(ui, *button, true)) return point;
  }
  return std::nullopt;
}

std::vector<std::string> texts(Ui& ui) {
  std::vector<std::string> found;
  for (const Label* label : shown<Label>(ui)) {
    if (std::string text = strip_tags(label->text()); !text.empty()) found.push_back(std::move(text));
  }
  return found;
}

std::vector<std::string> clipped(Ui& ui) {
  std::vector<std::string> found;
  for (const Label* label : shown<Label>(ui)) {
    const TextBlock& block = label->block();
    if (label->text().empty()) continue;
    if (block.clipped() || block.smallest_size() < kLegibleSize - 0.01f || pushed_out(ui, *label)) {
      found.push_back(strip_tags(label->text()));
    }
  }
  return found;
}

std::vector<std::string> faint(Ui& ui) {
  std::vector<std::string> found;
  for (const Label* label : shown<Label>(ui)) {
    if (label->text().empty()) continue;
    Color tint = kWhite;
    for (const Widget* widget = label; widget && widget != &ui; widget = widget->parent()) {
      tint = tint * widget->node().tint;
    }
    const TextStyle& style = label->block().style();
    bool faint = tint.a < 0.99f;
    const std::optional<Color> behind =
        style.outline >= kCarryingRim ? std::optional(TextBlock::kRimColor) : plate_behind(ui, *label);
    if (behind) {
      for (const StyledChar& letter : parse_markup(label->text())) {
        faint |= contrast(letter.color.value_or(style.color) * tint, *behind) < kLegibleContrast;
      }
    }
    if (faint) found.push_back(strip_tags(label->text()));
  }
  return found;
}

std::vector<std::string> backwards(Ui& ui) {
  std::vector<std::string> found;
  for (const Label* label : shown<Label>(ui)) {
    const TextBlock& block = label->block();
    const std::optional<bool> from_right = runs_from_right(label->parent());
    if (!from_right || block.style().align != Align::start || label->text().empty()) continue;
    const float room = label->extent().x - label->layout().pad_min.x - label->layout().pad_max.x;
    const bool against = std::ranges::any_of(block.lines(), [&](const TextBlock::Line& line) {
      return room - line.width * block.scale() > kSpareRoom && line.starts_right != *from_right;
    });
    if (against) found.push_back(strip_tags(label->text()));
  }
  return found;
}

std::vector<std::string> illegible_in_world(Scene& scene) {
  std::vector<std::string> found;
  collect_illegible(scene.root(), found);
  return found;
}

std::vector<std::string> panels(Ui& ui) {
  std::vector<std::string> names;
  for (const Widget* widget : shown<Widget>(ui, true)) {
    if (widget->is_panel()) names.push_back(widget->node().name);
  }
  return names;
}

}  // namespace dz::inspect
