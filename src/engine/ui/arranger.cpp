/*
 * Lays out one widget's children, widths first, since a child's height depends on the width it
 * gets. The sizing methods leave their results in slots_ for later steps to read, so choose_sizes
 * must run before heights are shared out or anything is placed. Sizes that don't fit shrink
 * towards what least reports, which goes down the tree through temporary Arrangers. Placing starts
 * in arrange and ends in place, which has a widget arrange its own children if it was dirty or its
 * size changed.
 */
#include "engine/ui/arranger.h"

#include "engine/scene/scene.h"
#include "engine/text/fonts.h"

namespace dz {
namespace {

constexpr float kUnbounded = 1e6f;
/// At a pinch, a text or a picture makes do with this share of its room.
constexpr float kPinch = 0.6f;

Widget* laid_out(const Node& node) {
  Widget* widget = Widget::on(node);
  return widget && (node.active() || widget->layout().keep_space) ? widget : nullptr;
}

/// The height of a child that has `room` to itself.
float height_within(const Layout& child, float natural, float room, bool fills) {
  if (child.size.y > 0) return child.size.y;
  return std::max(fills ? room : std::min(natural, room), child.min_size.y);
}

// Gravity is a share of the spare room, so 0.5 either way reaches an edge: in an area 100 wide
// around 0, a size of 40 with gravity -0.5 has its centre at -30 and its left side at -50.
Vec2 centre_within(Rect area, Vec2 size, Vec2 gravity) { return area.centre() + (area.size() - size) * gravity; }

}  // namespace

Arranger::Arranger(Widget& parent) : parent_(parent), layout_(parent.layout_) {
  for (Node& node : parent.node().children()) {
    Widget* child = laid_out(node);
    if (child && !child->layout_.anchor) slots_.push_back({child});
  }
}

float Arranger::gaps() const { return layout_.gap * static_cast<float>(std::max(count_of(slots_) - 1, 0)); }

float Arranger::total(Axis axis) const {
  float sum = gaps();
  for (const Slot& slot : slots_) sum += slot.size[axis];
  return sum;
}

float Arranger::largest(Axis axis) const {
  float most = 0;
  for (const Slot& slot : slots_) most = std::max(most, slot.size[axis]);
  return most;
}

float Arranger::cell_width(float width) const {
  // Adding one gap before dividing lets each column pay for one: a width of 320 with 3 columns and
  // a gap of 10 gives 330 / 3 - 10 = 100.
  return std::max((width + layout_.gap) / static_cast<float>(layout_.columns) - layout_.gap, 0.f);
}

float Arranger::line_height(size_t first) const {
  float height = 0;
  for (size_t index = first; index < std::min(first + layout_.columns, slots_.size()); ++index) {
    height = std::max(height, slots_[index].size.y);
  }
  return height;
}

float Arranger::natural_width() {
  float rigid = gaps(), shares = 0, per_share = 0;
  for (Slot& slot : slots_) {
    slot.size = slot.widget->measure(kUnbounded);
    const Layout& child = slot.widget->layout_;
    if (child.grow > 0 && child.size.x == 0) {
      shares += child.grow;
      // The neediest child sets the width of a share. Natural widths of 50 with grow 1 and 60 with
      // grow 2 need 50 and 30 a share, so in a row the two ask for 3 * 50 = 150 together.
      per_share = std::max(per_share, slot.size.x / child.grow);
    } else {
      rigid += slot.size.x;
    }
  }
  if (layout_.flow == Flow::row) return rigid + shares * per_share;
  if (layout_.flow != Flow::grid) return largest(kX);
  return (largest(kX) + layout_.gap) * static_cast<float>(layout_.columns) - layout_.gap;
}

Vec2 Arranger::measure(float width) {
  if (slots_.empty()) return {0, 0};
  width = std::min(natural_width(), width);
  choose_sizes(width);
  return {width, flow_height()};
}

float Arranger::needed_height(float width) {
  choose_sizes(width);
  for (Slot& slot : slots_) {
    if (layout_.flow == Flow::column && slot.widget->layout_.grow > 0) slot.size.y = least(slot, kY, false);
  }
  return flow_height();
}

void Arranger::choose_sizes(float width) {
  if (layout_.flow == Flow::row) {
    for (Slot& slot : slots_) slot.size = slot.widget->measure(kUnbounded);
    share_out(kX, width);
  } else {
    const float room = layout_.flow == Flow::grid ? cell_width(width) : width;
    for (Slot& slot : slots_) {
      const Layout& child = slot.widget->layout_;
      const bool wide = child.fill_x || (layout_.flow == Flow::stack ? child.grow > 0 : !child.snug);
      slot.size.x = wide && child.size.x == 0 ? room : slot.widget->measure(room).x;
    }
  }
  for (Slot& slot : slots_) slot.size.y = slot.widget->measure(slot.size.x).y;
}

float Arranger::flow_height() const {
  if (layout_.flow == Flow::column) return total(kY);
  if (layout_.flow != Flow::grid) return largest(kY);
  // Starts one gap short to offset the gap added after the last line: two lines of 40 with a gap
  // of 10 make -10 + 50 + 50 = 90.
  float height = -layout_.gap;
  for (size_t first = 0; first < slots_.size(); first += layout_.columns) height += line_height(first) + layout_.gap;
  return height;
}

float Arranger::least(const Slot& slot, Axis axis, bool pinched) {
  Widget& widget = *slot.widget;
  const Layout& layout = widget.layout_;
  if (layout.size[axis] > 0) return layout.size[axis];
  const Vec2 padding = layout.pad_min + layout.pad_max;
  float inner = widget.least_content(pinched)[axis];
  // A negative answer means that the widget names no least, so it comes from its content and its
  // children. For heights this reads slot.size.x, which must be chosen by then.
  if (inner < 0) {
    const float width = axis == kX ? kUnbounded : slot.size.x - padding.x;
    inner = std::max(widget.content_size(width)[axis] * (pinched ? kPinch : 1),
                     Arranger(widget).least_flow(axis, width, pinched));
  }
  return std::max(inner + padding[axis], layout.min_size[axis]);
}

float Arranger::least_flow(Axis axis, float width, bool pinched) {
  if (slots_.empty()) return 0;
  if (axis == kY) choose_sizes(width);
  if (axis == kY && layout_.flow == Flow::grid) return flow_height();
  for (Slot& slot : slots_) slot.size[axis] = least(slot, axis, pinched);
  if (layout_.flow == Flow::grid)
    return (largest(kX) + layout_.gap) * static_cast<float>(layout_.columns) - layout_.gap;
  return layout_.flow == (axis == kX ? Flow::row : Flow::column) ? total(axis) : largest(axis);
}

void Arranger::share_out(Axis axis, float room) {
  // Growing children start from their least, so that their natural size doesn't squeeze the
  // others. The pinched leasts matter only if the first shrink still leaves too much, and grow
  // then hands out what is spare.
  for (Slot& slot : slots_) {
    if (slot.widget->layout_.grow > 0) slot.size[axis] = least(slot, axis, false);
  }
  shrink(axis, room, false);
  shrink(axis, room, true);
  grow(axis, room);
}

void Arranger::shrink(Axis axis, float room, bool pinched) {
  const float excess = total(axis) - room;
  if (excess < 0.01f) return;
  std::vector<float> slack;
  float all_slack = 0;
  for (const Slot& slot : slots_)
    all_slack += slack.emplace_back(std::max(slot.size[axis] - least(slot, axis, pinched), 0.f));
  if (all_slack == 0) return;
  // Each slot gives in proportion to its slack: an excess of 30 over slacks of 40 and 20 takes 20
  // and 10. The clamp stops at the least sizes, so the slots may still overflow the room.
  for (size_t index = 0; index < slots_.size(); ++index)
    slots_[index].size[axis] -= slack[index] * clamp01(excess / all_slack);
}

void Arranger::grow(Axis axis, float room) {
  std::vector<Slot*> growing;
  for (Slot& slot : slots_) {
    if (slot.widget->layout_.grow > 0 && slot.widget->layout_.size[axis] == 0) growing.push_back(&slot);
  }
  // One that needs more than its share keeps what it has, and the others share again.
  while (!growing.empty()) {
    // The growing slots pool their sizes with the free room. With a room of 300, no gap and equal
    // growers at 200 and 50, a share is 150, so the first keeps 200 and drops out, and the second
    // gets 100. Each repeat removes a slot, so the loop ends.
    float spare = room - total(axis), shares = 0;
    for (const Slot* slot : growing) {
      spare += slot->size[axis];
      shares += slot->widget->layout_.grow;
    }
    const auto share_of = [&](const Slot* slot) { return spare * slot->widget->layout_.grow / shares; };
    if (std::erase_if(growing, [&](const Slot* slot) { return slot->size[axis] > share_of(slot); }) > 0) continue;
    for (Slot* slot : growing) slot->size[axis] = share_of(slot);
    return;
  }
}

void Arranger::arrange(Rect area) {
  choose_sizes(area.size().x);
  if (layout_.flow == Flow::grid) {
    arrange_grid(area);
  } else if (layout_.flow == Flow::column) {
    share_out(kY, area.size().y);
    arrange_line(area, kY);
  } else {
    for (Slot& slot : slots_) {
      const Layout& child = slot.widget->layout_;
      const bool stacked = layout_.flow == Flow::stack;
      slot.size.y = height_within(child, slot.size.y, area.size().y, child.fill_y || (stacked && child.grow > 0));
      if (stacked) place(*slot.widget, centre_within(area, slot.size, layout_.gravity), slot.size);
    }
    if (layout_.flow == Flow::row) arrange_line(area, kX);
  }
  arrange_anchored();
}

void Arranger::arrange_line(Rect area, Axis axis) {
  // A row runs the way its language reads, and its gravity turns with it.
  const bool mirrored = axis == kX && Fonts::of(parent_.scene()).right_to_left();
  // y runs upwards, so a column, like a mirrored row, advances towards smaller coordinates.
  const float forward = axis == kX && !mirrored ? 1 : -1;
  const Vec2 gravity = mirrored ? Vec2{-layout_.gravity.x, layout_.gravity.y} : layout_.gravity;
  const float span = total(axis);
  // This is where the first child starts. For a column 200 high around 0, with a span of 120 and
  // gravity 0.5, it is 80 * 0.5 + 60 = 100, the top of the area.
  float edge = area.centre()[axis] + (area.size()[axis] - span) * gravity[axis] - forward * span / 2;
  for (const Slot& slot : slots_) {
    Vec2 centre = centre_within(area, slot.size, gravity);
    centre[axis] = edge + forward * slot.size[axis] / 2;
    place(*slot.widget, centre, slot.size);
    edge += forward * (slot.size[axis] + layout_.gap);
  }
}

void Arranger::arrange_grid(Rect area) {
  const float width = cell_width(area.size().x);
  const float span = flow_height();
  float top = area.centre().y + (area.size().y - span) * layout_.gravity.y + span / 2;
  for (size_t first = 0; first < slots_.size(); first += layout_.columns) {
    const float height = line_height(first);
    float left = area.min.x;
    for (size_t index = first; index < std::min(first + layout_.columns, slots_.size()); ++index) {
      const auto& [widget, size] = slots_[index];
      place(*widget, {left + width / 2, top - height / 2},
            {size.x, height_within(widget->layout_, size.y, height, !widget->layout_.snug)});
      left += width + layout_.gap;
    }
    top -= height + layout_.gap;
  }
}

void Arranger::arrange_anchored() {
  const Vec2 room = parent_.extent_;
  for (Node& node : parent_.node().children()) {
    Widget* widget = laid_out(node);
    if (!widget || !widget->layout_.anchor) continue;
    const Layout& child = widget->layout_;
    Vec2 size = widget->measure(room.x > 0 ? room.x : kUnbounded);
    if (child.fill_x && child.size.x == 0) size.x = room.x;
    if (child.fill_y && child.size.y == 0) size.y = room.y;
    place(*widget, centre_within(parent_.local_rect(), size, *child.anchor) + child.offset, size);
  }
}

void Arranger::place(Widget& widget, Vec2 centre, Vec2 size) {
  // The move comes before the early return, since a widget of unchanged size may still have a new
  // place. extent_ is stored before the children are arranged, because arrange_anchored reads it
  // from the parent.
  shift(widget, centre - widget.home_);
  if (!widget.dirty_ && size == widget.extent_) return;
  widget.extent_ = size;
  widget.dirty_ = false;
  widget.arrange_children();
}

void Arranger::shift(Widget& widget, Vec2 distance) {
  if (distance == Vec2{0, 0}) return;
  // Whatever offset the node has from its home survives the move: home 100 and position 108,
  // shifted by 20, become 120 and 128.
  const Vec2 displacement = widget.node().position() - widget.home_;
  widget.home_ += distance;
  widget.node().set_position(widget.home_ + displacement);
}

}  // namespace dz
