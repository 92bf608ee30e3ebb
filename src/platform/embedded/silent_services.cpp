/*
 * Fills a platform's service slots with objects that show the player nothing: analytics and
 * attribution events become log lines, ad, consent and review steps are answered through the
 * network's `succeed`, and notifications go into a list. `embed_silent_services` builds them and
 * hands their ownership to the platform. Those that get a `Network` keep a reference to it and use
 * it at later calls, so it must outlive them.
 */
#include "engine/core/log.h"
#include "engine/text/format.h"
#include "platform/embedded/embedded.h"

namespace dz {
namespace {

/// Gives `Service` a `send` that writes the event to the log.
template <class Service>
class Logged : public Service {
 public:
  // Neither argument is copied: the name stays a bare pointer, so it has to be a string literal or
  // something else that lives as long as the service.
  Logged(const Network& network, const char* service) : network_(network), service_(service) {}

  void send(const std::string& name, const EventParameters& parameters) override {
    // An event sent while offline is dropped, not queued for later.
    if (!network_.online) return;
    std::string line = format("{0}: {1}", service_, name);
    for (const EventParameter& parameter : parameters) {
      // `visit` calls the lambda with whichever type the parameter holds, so one format string
      // serves them all: a level of 3 is added as " level=3".
      line += std::visit([&](const auto& value) { return format(" {0}={1}", parameter.name, value); }, parameter.value);
    }
    log_info(line);
  }

 private:
  const Network& network_;
  const char* service_;
};

struct LoggedAttributionA : Logged<AttributionA> {
  using Logged::Logged;

  void level_achieved(int level) override { send("level_achieved", {{"level", level}}); }
  void sign_out() override { send("sign_out", {}); }
};

struct LoggedAttributionB : Logged<AttributionB> {
  using Logged::Logged;

  void initialize() override {}
  void set_custom_user_id(const std::string&) override {}
};

struct NoSocial : Social {
  void activate() override {}
};

/// Ads, consent and reviews for which there is nothing to show: every step succeeds while the network is on.
class NothingToShow : public Ads, public Consent, public Review {
 public:
  explicit NothingToShow(Network& network) : network_(network) {}

  void initialize(const std::string&, const std::string&) override {}
  void load_rewarded(const std::string&, Done done) override { network_.succeed(done); }
  void load_interstitial(const std::string&, Done done) override { network_.succeed(done); }

  void update(Done done) override { network_.succeed(done); }
  void show_form_if_required(Done done) override { network_.succeed(done); }
  std::string status() const override { return "NotRequired"; }
  bool privacy_options_required() const override { return false; }
  void show_privacy_options(Done done) override { network_.succeed(done); }

  void request(Done done) override { network_.succeed(done); }
  void launch(Done done) override { network_.succeed(done); }

 private:
  Network& network_;
};

class ListedNotifications : public Notifications {
 public:
  void register_channel(const NotificationChannel&) override {}
  // Entries stay in the order of the calls and repeats are kept. Nothing here takes one out when
  // its time has come; only `cancel_all` empties the list.
  void schedule(const Notification& notification) override {
    log_info(format("notification at {0}: {1}", notification.fire_time.text(), notification.text));
    scheduled_.push_back(notification);
  }
  void cancel_all() override { scheduled_.clear(); }
  const std::vector<Notification>& scheduled() const override { return scheduled_; }

 private:
  std::vector<Notification> scheduled_;
};

}  // namespace

// Ads, consent and review each get an object of their own, since each slot owns what it holds.
void embed_silent_services(Platform& platform, Network& network) {
  platform.analytics = std::make_unique<Logged<Analytics>>(network, "analytics");
  platform.attribution_a = std::make_unique<LoggedAttributionA>(network, "attribution A");
  platform.attribution_b = std::make_unique<LoggedAttributionB>(network, "attribution B");
  platform.social = std::make_unique<NoSocial>();
  platform.ads = std::make_unique<NothingToShow>(network);
  platform.consent = std::make_unique<NothingToShow>(network);
  platform.review = std::make_unique<NothingToShow>(network);
  platform.notifications = std::make_unique<ListedNotifications>();
}

}  // namespace dz
