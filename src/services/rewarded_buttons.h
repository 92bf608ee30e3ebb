#pragma once

#include "engine/scene/ref.h"

namespace dz {

class Button;

/// Every button that asks for a rewarded placement. The ad manager switches them all off while an ad is loading.
class RewardedButtons {
 public:
  void add(Button& button);
  /// For the buttons of the result, the revive and the farming reward, which also vanish while they are off.
  void add_vanishing(Button& button);
  void setRewardedAds(bool canshowAdsFlag);

 private:
  RefList<Button> adsBtns;
  RefList<Button> vanishing_;
};

}  // namespace dz
