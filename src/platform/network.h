#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/completion.h"

namespace dz {

/// The way to every outside service: it can be cut, and it holds their completions until the frame takes them.
class Network {
 public:
  bool online = true;

  /// How a request ends while the way is cut.
  static Outcome unreachable() { return {"the network is unreachable", true}; }

  void post(std::function<void()> completion) { due_.push_back(std::move(completion)); }

  /// Completes a request with what `work` returns at the next delivery, or with a failure if the way is cut by then.
  template <class Answer, class Work>
  void answer(std::function<void(const Answer&)> reply, Work work) {
    post([this, reply = std::move(reply), work = std::move(work)] {
      Answer cut;
      static_cast<Outcome&>(cut) = unreachable();
      reply(online ? Answer(work()) : cut);
    });
  }
  void succeed(Done done) {
    answer(std::move(done), [] { return Outcome{}; });
  }

  /// What a completion posts in its turn waits for the next delivery.
  void deliver() {
    for (const std::function<void()>& completion : std::exchange(due_, {})) completion();
  }

 private:
  std::vector<std::function<void()>> due_;
};

}  // namespace dz
