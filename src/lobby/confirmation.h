#pragma once

#include "presentation/skin.h"

namespace dz {

/// A popup that asks before something is destroyed for good. `control` names the button that goes ahead.
skin::Popup confirm_destruction(Widget& parent, std::string_view name, TextId title, TextId question,
                                std::string control, skin::Action go_ahead);

}  // namespace dz
