#pragma once

#include <string_view>

#include "lobby/equipment/item_rules.h"
#include "lobby/talvorn_manager.h"
#include "texts/equipment.h"

namespace dz {

/// Where the screens of the four kinds of equipment differ.
struct KindTraits {
  /// Its word in the names of controls and panels, as in `place_drone`; and in those of its extraction.
  std::string_view name;
  std::string_view forge;
  int tab;
  TextId title;
  std::string_view icon;
  /// The latest opened chapter from which its page, and its extraction, are open.
  int opens_at;
  int extraction_opens_at;
  std::string_view info_control;
  TextId info_title;
  TextId info;
  std::string_view result_panel;

  /// `named("place_{0}")` is "place_drone", and `named("next_{1}")` is "next_dorge".
  std::string named(std::string_view pattern) const { return format(pattern, name, forge); }
};

inline const KindTraits& traits(ItemKind kind) {
  static constexpr KindTraits kTraits[kItemKinds] = {
      {"chipset", "forge", Tab::kChipsets, Text::chipsets_tab, "icon_chipset", 0, 10, "show_forge_info",
       Text::forge_title, Text::forge_info, "forge_extract_panel"},
      {"hchipset", "hforge", Tab::kHChipsets, Text::hchipsets_tab, "icon_hchipset", 27, 0, "show_forge_hinfo",
       Text::hforge_title, Text::hforge_info, "forge_extract_hpanel"},
      {"drone", "dorge", Tab::kDrones, Text::drones_tab, "icon_drone", 3, 15, "show_dorge_info", Text::dorge_title,
       Text::dorge_info, "dorge_extract_panel"},
      {"pet", "", Tab::kPets, Text::pets_tab, "icon_pet", 17, 0, "show_pet_info", Text::pet_info_title, Text::pet_info,
       ""},
  };
  return kTraits[static_cast<int>(kind)];
}

}  // namespace dz
