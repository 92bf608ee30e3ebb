#pragma once

#include <string>

#include "platform/completion.h"

namespace dz {

/// The ad mediation service. The game keeps ads loaded but never shows one.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void initialize(const std::string& sdk_key, const std::string& user_id) = 0;
  virtual void load_rewarded(const std::string& unit_id, Done done) = 0;
  virtual void load_interstitial(const std::string& unit_id, Done done) = 0;

  /// What a service reports of an ad that was to be shown.
  struct Listener {
    std::function<void()> reward_received = [] {};
    std::function<void()> rewarded_hidden = [] {};
    std::function<void()> rewarded_display_failed = [] {};
    /// It was hidden, or could not be displayed.
    std::function<void()> interstitial_spent = [] {};
  } listener;
};

/// The privacy-consent service.
class Consent {
 public:
  virtual ~Consent() = default;

  virtual void update(Done done) = 0;
  /// Completes when the form is dismissed, or without one when none is required.
  virtual void show_form_if_required(Done done) = 0;
  virtual std::string status() const = 0;
  virtual bool privacy_options_required() const = 0;
  virtual void show_privacy_options(Done done) = 0;
};

}  // namespace dz
