/*
 * Builds the tutorial's overlay in one go: a layer with the skip button and a dialog card that is
 * itself a button. The view holds references and pointers to the widgets, so its user can change
 * them later.
 */
#include "story/tutorial_view.h"

#include "texts/common.h"

namespace dz {

// tutorialPanel must stay declared before skip and dialogPanel: members are made in that order,
// and both take it as their parent.
TutorialView::TutorialView(Widget& parent, skin::Action on_click, skin::Action skip_tutorial)
    : tutorialPanel(skin::layer(parent, "tutorialPanel")),
      skip(skin::quiet_button(tutorialPanel, "skip_tutorial", Text::skip, std::move(skip_tutorial))
               .min_size(170, 88)
               .at(kBottomRight, {-20, 20})),
      dialogPanel(skin::card_button(tutorialPanel, "OnClick", std::move(on_click))) {
  dialogPanel.panel("dialogPanel").as_row(16).pad(16, 16, 40, 16).width(680).at(kTop, {0, -130}).enters(Entrance::pop);
  portrait = &skin::image(skin::inset(dialogPanel).pad(6), {}, 140);
  Box& words = skin::column(dialogPanel, 4).grow();
  speaker = skin::heading(words).font_size(26).tinted(skin::kGold).leading().ptr();
  text = skin::body(words).leading().ptr();
  continue_marker = skin::image(dialogPanel, "ui_arrow_down", 40).at(kBottomRight, {-10, 12}).idles(Idle::bob).ptr();
}

}  // namespace dz
