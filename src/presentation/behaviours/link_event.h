#pragma once

#include <concepts>
#include <functional>
#include <vector>

namespace dz {

/// An ordered list of calls. A single callable converts to a list of one.
class LinkEvent {
 public:
  LinkEvent() = default;
  LinkEvent(std::invocable auto call) { add(std::move(call)); }

  void add(std::function<void()> call) { calls_.push_back(std::move(call)); }

  /// A call added meanwhile waits for the next time.
  void invoke() const {
    for (const auto& call : std::vector(calls_)) call();
  }

 private:
  std::vector<std::function<void()>> calls_;
};

}  // namespace dz
