#include "services/server_time.h"

#include "platform/platform.h"

namespace dz {
namespace {

/// An earlier answer is a server's fallback, not the time.
constexpr int kFirstPlausibleYear = 2019;
/// How long an offline clock waits after the last answer, once no fetch is on its way, before it asks again.
constexpr int kRetrySeconds = 20;

}  // namespace

ServerTime::ServerTime(Node& node, Platform& platform) : Component(node), platform_(platform) {
  GetNetworkTime();
  invoke_repeating(1, 1, [this] { AddSecond(); });
}

void ServerTime::GetNetworkTime() {
  offlineFlag = true;
  ++open_fetches_;
  seconds_since_fetch_ = 0;
  platform_.network_time->fetch([this](const Result<DateTime>& utc) { OnTimeReceived(utc); });
}

void ServerTime::OnTimeReceived(const Result<DateTime>& utc) {
  --open_fetches_;
  seconds_since_fetch_ = 0;
  const std::optional<DateTime> local = utc.ok() ? std::optional(platform_.device.to_local(utc.value)) : std::nullopt;
  offlineFlag = !local || local->year() < kFirstPlausibleYear;
  if (!offlineFlag) Now = *local;
}

void ServerTime::AddSecond() {
  if (!bPaused) Now = Now.add_seconds(1);
  if (offlineFlag && open_fetches_ == 0 && ++seconds_since_fetch_ >= kRetrySeconds) GetNetworkTime();
}

void ServerTime::OnFocusApp() {
  if (!bPaused) return;
  bPaused = false;
  GetNetworkTime();
}

}  // namespace dz
