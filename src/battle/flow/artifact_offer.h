#pragma once

#include "presentation/item_icons.h"
#include "services/context.h"

namespace dz {

class PlayManager;

/// Whether the run holds both artifacts of the set, counting `add_arti` as held.
bool holds_artifact_set(const Player1Data& run, int add_arti = kNone);

/// An option's line with its amount, signed; an amount of 0 is left out.
std::string option_line(const Context& game, int option, float amount);

/// An artifact's picture, name, description and options, as parts of a column.
class ArtifactCard {
 public:
  explicit ArtifactCard(Widget& column);
  void show(const Context& game, int artifact, bool set_complete) const;

 private:
  ItemTile tile_;
  Label* name_;
  Label* description_;
  Label* options_;
};

/// The artifact that a box offers.
class ArtifactOffer {
 public:
  ArtifactOffer(Widget& parent, PlayManager& play);

  void new_artifact_event();
  void artifact_get_event();
  void hide_new_artifact_panel();

  bool shown() const { return new_artifact_panel.active(); }
  void hide() { new_artifact_panel.hide(); }

 private:
  void refresh_new_artifact_panel();

  PlayManager& play_;
  skin::Popup new_artifact_panel;
  ArtifactCard card_;
  int current_artifact = 0;
};

/// The seconds of invincibility that opening a box or an event object gives.
inline constexpr float kFindGrace = 1.2f;

}  // namespace dz
