/*
 * Grants rewards through hooks and, separately, runs the ad service. A reward request goes
 * straight to the hook of its placement. The service starts only after the consent update and the
 * consent form have both succeeded; it then loads a rewarded ad and an interstitial, replaces each
 * once it is used, and retries failed loads with growing delays.
 */
#include "services/applovin_zorvel_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "platform/platform.h"

namespace dz {
namespace {

// Caps the delay at 64 s: failures wait 2, 4, 8, 16, 32 and 64 s, and then 64 s each time.
constexpr int kMaxRetryDoublings = 6;

}  // namespace

// Clearing the flag first keeps a reward reported earlier from being granted again when an ad is
// hidden. The placement is stored because `give_rewarded` reads it from the member.
void ApplovinZorvelManager::ShowRewardAd(Placement m_ads_gubun) {
  rewarded_flag = false;
  ads_gubun = m_ads_gubun;
  if (ads_gubun == Placement::revive) revive_ads_ing = true;
  give_rewarded();
}

// The revive mark is dropped only after the hook has returned, so it covers the whole of a revive
// started by `ShowRewardAd`.
void ApplovinZorvelManager::give_rewarded() {
  grant(ads_gubun);
  revive_ads_ing = false;
}

void ApplovinZorvelManager::grant(Placement placement) {
  switch (placement) {
    case Placement::charge:
      return hooks.charge_ads_complete();
    case Placement::shop_free_ruby:
      return hooks.complete_ruby_ads();
    case Placement::result_2x:
      return hooks.get_result_reward2x();
    case Placement::revive:
      return hooks.revive_event();
    case Placement::farming_reward:
      return hooks.get_farming_reward_complete();
    case Placement::daily_reward_one_more:
      return hooks.complete_daily_reward_ads();
  }
}

void ApplovinZorvelManager::request_consent() {
  platform_.consent->update([this](const Outcome& outcome) { OnConsentInfoUpdated(outcome); });
}

// Either error returns before `applovin_init`, so no ad is loaded without settled consent.
void ApplovinZorvelManager::OnConsentInfoUpdated(const Outcome& outcome) {
  if (!outcome.ok()) return log_error("Consent update: " + outcome.error);
  platform_.consent->show_form_if_required([this](const Outcome& form) {
    if (!form.ok()) return log_error("Consent form: " + form.error);
    log_info("consent : " + platform_.consent->status());
    applovin_init();
  });
}

bool ApplovinZorvelManager::privacy_options_required() const { return platform_.consent->privacy_options_required(); }

void ApplovinZorvelManager::ShowPrivacyOptionsForm() {
  log_info("Showing privacy options form.");
  platform_.consent->show_privacy_options([](const Outcome& outcome) {
    if (!outcome.ok()) log_error("Error showing privacy options form with error: " + outcome.error);
  });
}

void ApplovinZorvelManager::attCheck() {
  platform_.attribution_b->initialize();
  log_info("Attribution service B has been started");
}

void ApplovinZorvelManager::applovin_init() {
  platform_.ads->initialize(platform_.settings.ads.sdk_key, "test");
  // The listener is in place before the first loads are requested.
  platform_.ads->listener = {.reward_received = [this] { completeRewarded(); },
                             .rewarded_hidden = [this] { on_rewarded_hidden(); },
                             .rewarded_display_failed = [this] { LoadRewardedAd(); },
                             .interstitial_spent = [this] { LoadInterstitial(); }};
  LoadRewardedAd();
  LoadInterstitial();
  // `LoadRewardedAd` turns the buttons off; this repeating call turns them on again even while
  // loads keep failing.
  invoke_repeating(0.5f, 1, [this] { check_loadead_reward(); });
}

void ApplovinZorvelManager::on_rewarded_hidden() {
  LoadRewardedAd();
  if (ad_black) ad_black->hide();
  revive_ads_ing = false;
  // The flag is cleared as it is read, so a second hidden event grants nothing. An ad closed
  // without a reported reward grants nothing either.
  if (std::exchange(rewarded_flag, false)) give_rewarded();
}

void ApplovinZorvelManager::idfa_ok() {
  if (idfa_popup) idfa_popup->hide();
}

void ApplovinZorvelManager::HandleRewardBasedVideoLoaded() { log_info("HandleRewardBasedVideoLoaded event received"); }

// Also the way back after an ad was hidden or could not be shown. A success resets the counter, so
// the next failure waits 2 s again.
void ApplovinZorvelManager::LoadRewardedAd() {
  hooks.setRewardedAds(false);
  platform_.ads->load_rewarded(platform_.settings.ads.rewarded_unit_id, [this](const Outcome& outcome) {
    if (!outcome.ok()) return retry_later(retryAttempt, &ApplovinZorvelManager::LoadRewardedAd);
    retryAttempt = 0;
    hooks.setRewardedAds(true);
  });
}

void ApplovinZorvelManager::LoadInterstitial() {
  platform_.ads->load_interstitial(platform_.settings.ads.interstitial_unit_id, [this](const Outcome& outcome) {
    if (!outcome.ok()) return retry_later(retryInsAttempt, &ApplovinZorvelManager::LoadInterstitial);
    retryInsAttempt = 0;
  });
}

// `failures` refers to the caller's own counter, so rewarded ads and interstitials back off
// independently. It is raised before the delay is computed: from 0 it becomes 1, which gives 2 s.
void ApplovinZorvelManager::retry_later(int& failures, void (ApplovinZorvelManager::*load)()) {
  failures = std::min(failures + 1, kMaxRetryDoublings);
  invoke(static_cast<float>(1 << failures), [this, load] { (this->*load)(); });
}

}  // namespace dz
