/*
 * Builds a popup with a question, a cancel button and a confirming one; only cancel hides it here,
 * so closing it after `go_ahead` is up to that action.
 */
#include "lobby/confirmation.h"

#include "texts/common.h"

namespace dz {

skin::Popup confirm_destruction(Widget& parent, std::string_view name, TextId title, TextId question,
                                std::string control, skin::Action go_ahead) {
  const skin::Popup popup = skin::popup(parent, name, title);
  skin::image(*popup.body, "icon_skull", 120);
  skin::body(*popup.body, question);
  // Captured by value, as the local is gone when the button is tapped.
  skin::secondary(*popup.footer, "hide_" + std::string(name), Text::cancel, [popup] { popup.hide(); }).grow();
  skin::danger(*popup.footer, std::move(control), Text::yes, std::move(go_ahead)).grow();
  return popup;
}

}  // namespace dz
