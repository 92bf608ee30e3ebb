#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <glm/vec2.hpp>
#include <iterator>

namespace dz {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegreesPerRadian = 57.29578f;

/// The one way from float to int: truncates toward zero, saturates at the ends, and reads NaN as 0.
constexpr int to_int(double value) {
  if (value != value) return 0;
  if (value >= INT_MAX) return INT_MAX;
  if (value <= INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

/// `a + b`, stopping at the ends of the range.
constexpr int saturating_add(int a, int b) { return to_int(static_cast<double>(a) + b); }

/// The size of a list, as the int that ids are compared with.
template <class List>
constexpr int count_of(const List& list) {
  return static_cast<int>(std::size(list));
}

constexpr float clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T mix(T from, T to, float share) {
  return from + (to - from) * share;
}

inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }

/// The zero vector when `v` is too short to have a direction.
inline Vec2 normalized(Vec2 v) {
  const float size = length(v);
  return size > 0.00001f ? v / size : Vec2{0, 0};
}

/// Angles are degrees, turning from +x toward +y.
inline float angle_of(Vec2 v) { return std::atan2(v.y, v.x) * kDegreesPerRadian; }
inline Vec2 direction(float degrees) {
  return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

/// At most `step` from `from` toward `to`, never past it.
inline Vec2 move_towards(Vec2 from, Vec2 to, float step) {
  const float gap = distance(from, to);
  return gap <= step || gap == 0 ? to : from + (to - from) * (step / gap);
}

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  Rect grown(float margin) const { return {min - margin, max + margin}; }
  Rect intersection(const Rect& r) const {
    return {{std::max(min.x, r.min.x), std::max(min.y, r.min.y)}, {std::min(max.x, r.max.x), std::min(max.y, r.max.y)}};
  }
  /// The least move that puts this inside `area`; along an axis on which it is larger, the move that centres it.
  Vec2 shift_into(const Rect& area) const {
    const auto along = [](float low, float high, float area_low, float area_high) {
      if (high - low > area_high - area_low) return (area_low + area_high - low - high) / 2;
      return low < area_low ? area_low - low : high > area_high ? area_high - high : 0.f;
    };
    return {along(min.x, max.x, area.min.x, area.max.x), along(min.y, max.y, area.min.y, area.max.y)};
  }
  bool operator==(const Rect&) const = default;
};

/// A 2D affine transform: the images of the two axes, and of the origin.
struct Transform {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  Vec2 point(Vec2 p) const { return origin + vector(p); }
  Vec2 vector(Vec2 v) const { return x * v.x + y * v.y; }
  /// `inner` first, then this.
  Transform operator*(const Transform& inner) const { return {vector(inner.x), vector(inner.y), point(inner.origin)}; }
  /// A transform that collapses the plane has no inverse; its result maps everything to the origin.
  Transform inverse() const {
    const float determinant = cross(x, y);
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Transform result{Vec2{y.y, -x.y} * k, Vec2{-y.x, x.x} * k};
    result.origin = -result.vector(origin);
    return result;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// `Color::rgb(0xffbb28)`
  static constexpr Color rgb(uint32_t hex, float alpha = 1) {
    return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
            static_cast<float>(hex & 255) / 255, alpha};
  }
  constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
  bool operator==(const Color&) const = default;
};

constexpr Color mix(Color from, Color to, float share) {
  return {mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share), mix(from.a, to.a, share)};
}

/// How far apart two opaque colours are to the eye, from 1 (the same) to 21 (black on white). Text needs 4.5 against
/// what lies right behind its letters.
inline float contrast(Color one, Color other) {
  const auto luminance = [](Color color) {
    const auto linear = [](float channel) {
      return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  };
  const float a = luminance(one), b = luminance(other);
  return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};

}  // namespace dz
