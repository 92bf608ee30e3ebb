#pragma once

#include <string>
#include <vector>

#include "platform/completion.h"
#include "platform/date_time.h"

namespace dz {

/// The store's in-app review.
class Review {
 public:
  virtual ~Review() = default;

  virtual void request(Done done) = 0;
  /// Shows the flow that `request` prepared.
  virtual void launch(Done done) = 0;
};

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct Notification {
  std::string channel;
  std::string title;
  std::string text;
  /// By the device's own clock.
  DateTime fire_time;
};

/// Local notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Channels have high importance. Registering an id again replaces its texts.
  virtual void register_channel(const NotificationChannel& channel) = 0;
  virtual void schedule(const Notification& notification) = 0;
  virtual void cancel_all() = 0;
  virtual const std::vector<Notification>& scheduled() const = 0;
};

/// The survival leaderboard.
class Leaderboard {
 public:
  struct Entry {
    int score = 0;
    /// When it was first reported.
    DateTime time;
  };

  virtual ~Leaderboard() = default;

  virtual bool authenticated() const = 0;
  virtual void authenticate(Done done) = 0;
  virtual void report_score(int score, Done done) = 0;
  virtual void show() = 0;

  /// How a service without a screen of its own shows its entries, best first. The game supplies it.
  std::function<void(const std::vector<Entry>&)> present = [](const std::vector<Entry>&) {};
};

}  // namespace dz
