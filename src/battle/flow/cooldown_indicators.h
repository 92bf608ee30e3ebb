#pragma once

#include "engine/text/format.h"
#include "presentation/skin.h"

namespace dz {

/// A dial for each shield, overclock, turret and mine of the run. A type without one is ignored.
class CooldownIndicators {
 public:
  explicit CooldownIndicators(Widget& parent);

  void hide_all();
  void show(int chipset_type);
  void set_fill(int chipset_type, float fill);
  /// Written with the reader's `marks`.
  void set_remaining_seconds(int chipset_type, float seconds, const NumberMarks& marks);

 private:
  struct Dial {
    int chipset_type;
    Box* root;
    Image* ring;
    Label* seconds;
    /// What `seconds` says, in tenths.
    int tenths = 0;
  };

  Dial* dial_of(int chipset_type);

  std::vector<Dial> dials_;
};

}  // namespace dz
