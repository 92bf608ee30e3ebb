#pragma once

#include <string>

#include "data/text_id.h"
#include "lobby/equipment/item_rules.h"

// What the equipment screens say about an item.

namespace dz {

class DataManager;
class Label;

TextId item_name(Item item);
/// For a pet with the id `kNone`, the line that stands in for one.
TextId item_content(Item item);

/// How much of a material the player has, in red or green, and how much is needed.
std::string make_str_ger_car(int m_current, int m_target);

/// The colours of option lines, after those of the five grades.
inline constexpr int kLockedColor = 5;
inline constexpr int kCurrentModColor = 6;
inline constexpr int kOfferedModColor = 7;

/// What grade `grade` (1 to 4) adds to the item, and while it is locked the grade that it needs.
void set_grade_option_text(Label& label, const DataManager& data, Item item, int grade);
/// An entry of `GameInform::mod_option`, or a dash for `kNone`.
void set_mod_text(Label& label, const DataManager& data, int mod, int color);

/// What an owned item does, with its numbers; a chipset's are those of the run level `level`. Empty for an item whose
/// behaviour has no text.
std::string behaviour_text(const DataManager& data, Item item, int level);

}  // namespace dz
