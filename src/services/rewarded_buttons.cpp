/*
 * Puts a vanishing button into both lists, so that one call to setRewardedAds changes its response
 * and its opacity together; plain buttons stay visible.
 */
#include "services/rewarded_buttons.h"

#include "engine/ui/widgets.h"

namespace dz {

void RewardedButtons::add(Button& button) { adsBtns.add(button); }

void RewardedButtons::add_vanishing(Button& button) {
  add(button);
  vanishing_.add(button);
}

void RewardedButtons::setRewardedAds(bool canshowAdsFlag) {
  for (Button& button : adsBtns) button.interactable = canshowAdsFlag;
  for (Button& button : vanishing_) button.set_alpha(canshowAdsFlag ? 1 : 0);
}

}  // namespace dz
