#pragma once

#include "engine/core/math.h"

namespace dz::skin {

inline constexpr Color kInk = Color::rgb(0x10121f);
inline constexpr Color kPanel = Color::rgb(0x1b2140);
inline constexpr Color kRaised = Color::rgb(0x2b3563);
inline constexpr Color kText = Color::rgb(0xf2f5ff);
inline constexpr Color kQuiet = Color::rgb(0xa5b0d6);
/// The robot, its shots, and what is selected.
inline constexpr Color kAccent = Color::rgb(0x00ffea);
/// The primary action, and rewards.
inline constexpr Color kGold = Color::rgb(0xffbb28);
inline constexpr Color kDanger = Color::rgb(0xff4d5e);
inline constexpr Color kGood = Color::rgb(0x5ad66f);
inline constexpr Color kBlue = Color::rgb(0x4aa8ff);
inline constexpr Color kViolet = Color::rgb(0xc070ff);

/// Danger and violet are too dark for plain text on a raised plate; these are their hues, light enough for any plate.
/// Outlined, on their rim, the palette's own read well.
inline constexpr Color kDangerText = Color::rgb(0xff7a86);
inline constexpr Color kVioletText = Color::rgb(0xcc8cff);

inline constexpr int kTopGrade = 4;

/// A grade out of range counts as the nearest.
constexpr Color grade_color(int grade) {
  constexpr Color kGrades[] = {Color::rgb(0xb8c0d0), kGood, kBlue, kViolet, kGold};
  return kGrades[std::clamp(grade, 0, kTopGrade)];
}
/// The same for plain text on a plate.
constexpr Color grade_text_color(int grade) { return grade_color(grade) == kViolet ? kVioletText : grade_color(grade); }

}  // namespace dz::skin
