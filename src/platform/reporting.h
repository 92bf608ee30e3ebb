#pragma once

#include <string>
#include <variant>
#include <vector>

namespace dz {

struct EventParameter {
  std::string name;
  std::variant<std::string, int> value;
};
using EventParameters = std::vector<EventParameter>;

/// A service that takes named events. Sending never fails visibly: an event that cannot be sent is lost.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void send(const std::string& name, const EventParameters& parameters) = 0;
};

/// The attribution service that has standard events of its own.
class AttributionA : public Analytics {
 public:
  virtual void level_achieved(int level) = 0;
  /// The standard sign-out event, after which the service forgets the user.
  virtual void sign_out() = 0;
};

/// The attribution service that must be started and knows the cloud user.
class AttributionB : public Analytics {
 public:
  virtual void initialize() = 0;
  virtual void set_custom_user_id(const std::string& id) = 0;
};

class Social {
 public:
  virtual ~Social() = default;

  /// Starts the service or, if it runs already, reports that the app was activated.
  virtual void activate() = 0;
};

}  // namespace dz
