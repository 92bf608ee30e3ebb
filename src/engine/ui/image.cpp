/*
 * Draws a sprite fitted into its widget, whole or filled in part. content_size tells the layout
 * what room the sprite wants; draw then fits it into the room it got, mirrors it where needed and
 * leaves a partial radial fill to draw_radial. A partial straight fill shortens a sliced sprite
 * and clips another.
 */
#include "engine/scene/scene.h"
#include "engine/ui/widgets.h"

namespace dz {

Image::Image(Node& node, std::string_view sprite) : Chained(node) {
  layout_.snug = true;
  set_sprite(sprite);
}

void Image::set_sprite(const Sprite* sprite) {
  // With both sides fixed, a new sprite can't change the size, so the layout stands.
  if (std::exchange(sprite_, sprite) != sprite && (layout_.size.x == 0 || layout_.size.y == 0)) invalidate();
}

void Image::set_sprite(std::string_view name) { set_sprite(name.empty() ? nullptr : &scene().art().sprite(name)); }

void Image::set_sprite(std::string_view prefix, int number) { set_sprite(&scene().art().sprite(prefix, number)); }

Vec2 Image::content_size(float width) {
  if (!sprite_) return {0, 0};
  const Vec2 own = sprite_->box.size();
  if (sprite_->sliced() || fit_ != Fit::contain) return {std::min(own.x, width), own.y};
  const float scale = layout_.size.x > 0 ? layout_.size.x / own.x : layout_.size.y > 0 ? layout_.size.y / own.y : 1;
  // A sprite of 200 by 100 with a fixed width of 100 has a scale of 0.5; if the width offered is
  // 50, 50 / 200 = 0.25 wins and the result is 50 by 25.
  return own * std::min(scale, width / own.x);
}

void Image::draw(Canvas& canvas, const DrawState& state) {
  Widget::draw(canvas, state);
  if (!sprite_ || !(fill_amount > 0)) return;
  const Rect room = bleeds_ ? painted_rect(canvas, state) : padded_rect();
  Rect area = room;
  if (!sprite_->sliced() && fit_ != Fit::stretch) {
    const Vec2 scale = room.size() / sprite_->box.size();
    const bool cover = fit_ == Fit::cover;
    area = Rect::around(room.centre(),
                        sprite_->box.size() * (cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y)));
  }
  const bool flipped = flip_x != (points_ahead_ && Fonts::of(scene()).right_to_left());
  const Transform to_screen = flipped ? state.transform * Transform{{-1, 0}} : state.transform;
  const Paint paint = state.paint(color, additive);
  if (fill_amount < 1 && sweep_ == Sweep::radial) return draw_radial(canvas, area, to_screen, paint);

  Rect shown = area.intersection(room);
  const int axis = sweep_ == Sweep::vertical ? 1 : 0;
  if (fill_amount < 1) shown.max[axis] = mix(shown.min[axis], shown.max[axis], fill_amount);
  // A sliced bar gets shorter and keeps its round end; anything else is cut.
  if (sprite_->sliced() || (fill_amount >= 1 && fit_ != Fit::cover))
    return canvas.sprite_in(*sprite_, shown, to_screen, paint);
  const Vec2 span = to_screen.vector(shown.size());
  // Mirroring can make span.x negative, hence the absolute values.
  canvas.push_clip(Rect::around(to_screen.point(shown.centre()), {std::abs(span.x), std::abs(span.y)}));
  canvas.sprite_in(*sprite_, area, to_screen, paint);
  canvas.pop_clip();
}

void Image::draw_radial(Canvas& canvas, Rect area, const Transform& to_screen, const Paint& paint) const {
  const auto on_edge = [&](float turned) {
    const Vec2 ray = direction(90 - turned);
    // Dividing by the larger component pushes the ray out to the edge of a square, which the
    // quad's size then stretches to its own edge.
    return sprite_->quad.centre() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * sprite_->quad.size() * 0.5f;
  };
  // Seven is the most needed: the centre, the start, four corners and the end. A fill of 0.5 ends
  // at 180 degrees, past the corners at 45 and 135, and uses five.
  std::array<Vec2, 7> points{sprite_->quad.centre(), on_edge(0)};
  size_t count = 2;
  for (float corner = 45; corner < fill_amount * 360; corner += 90) points[count++] = on_edge(corner);
  points[count++] = on_edge(fill_amount * 360);
  const Vec2 scale = area.size() / sprite_->box.size();
  canvas.fan(*sprite_, std::span(points).first(count),
             to_screen * Transform{{scale.x, 0}, {0, scale.y}, area.min - sprite_->box.min * scale}, paint);
}

}  // namespace dz
