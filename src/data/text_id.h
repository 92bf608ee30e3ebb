#pragma once

namespace dz {

/// The lists of a language table, in the table's order. tools/bake/texts.py reads their names from here.
enum class TextList {
  ui_obj,
  ui2_obj,
  ui3_obj,
  ui4_obj,
  ui_script,
  ui2_script,
  chipset_name,
  chipset_content,
  chipset_content2,
  drone_name,
  drone_content,
  item_option_content,
  stat_name,
  stat_content1,
  stat_content2,
  artifact_name,
  artifact_content,
  event_title,
  event_content,
  event_select_text,
  event_select_result,
  chapter_title,
  chapter_content,
  dialog,
};

inline constexpr int kTextListCount = static_cast<int>(TextList::dialog) + 1;

/// One text in every language. The build makes a `Text::name` constant for each named English line.
struct TextId {
  TextList list;
  int index;

  /// The text `offset` places further on in the same list.
  constexpr TextId operator+(int offset) const { return {list, index + offset}; }
  bool operator==(const TextId&) const = default;
};

}  // namespace dz
