#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "platform/completion.h"

namespace dz {

class Platform;

/// Where a reward is asked for.
enum class Placement { charge, shop_free_ruby, result_2x, revive, farming_reward, daily_reward_one_more };

struct AdHooks {
  /// The operations that grant the rewards, in the order of `Placement`.
  std::function<void()> charge_ads_complete = [] {};
  std::function<void()> complete_ruby_ads = [] {};
  std::function<void()> get_result_reward2x = [] {};
  std::function<void()> revive_event = [] {};
  std::function<void()> get_farming_reward_complete = [] {};
  std::function<void()> complete_daily_reward_ads = [] {};
  /// Makes every rewarded button usable or not. Those of the result, the revive and the farming reward also vanish.
  std::function<void(bool)> setRewardedAds = [](bool) {};
};

/// Grants every rewarded placement at once, without an ad. Once the player's consent is settled it also starts the ad
/// service and keeps one ad of each kind loaded.
class ApplovinZorvelManager : public Component {
 public:
  ApplovinZorvelManager(Node& node, Platform& platform) : Component(node), platform_(platform) {}

  AdHooks hooks;
  /// Set while a revive is being granted, when going to the background must not open the pause panel.
  bool revive_ads_ing = false;

  /// Works whether or not the ad service has started.
  void ShowRewardAd(Placement m_ads_gubun);

  /// The consent step of start-up. After any error the ad service stays unstarted for this launch.
  void request_consent();
  bool privacy_options_required() const;
  void ShowPrivacyOptionsForm();

  /// Starts attribution service B.
  void attCheck();

  // For an ad service that brings screens of its own; the built-in one has none.

  /// The cover behind an ad, and the popup that explains tracking.
  Ref<Node> ad_black, idfa_popup;
  void idfa_ok();
  bool IsRewardAdsReady() const { return false; }
  void completeRewarded() { rewarded_flag = true; }
  void HandleRewardBasedVideoLoaded();

 private:
  void give_rewarded();
  void grant(Placement placement);
  void on_rewarded_hidden();
  /// A reward needs no loaded ad, so the buttons come back whatever becomes of a load.
  void check_loadead_reward() { hooks.setRewardedAds(true); }
  void OnConsentInfoUpdated(const Outcome& outcome);
  void applovin_init();
  void LoadRewardedAd();
  void LoadInterstitial();
  void retry_later(int& failures, void (ApplovinZorvelManager::*load)());

  Platform& platform_;
  Placement ads_gubun = Placement::charge;
  /// The service has reported the reward of the ad on screen.
  bool rewarded_flag = false;
  int retryAttempt = 0;
  int retryInsAttempt = 0;
};

}  // namespace dz
