#pragma once

#include <string>

#include "platform/reporting.h"

namespace dz {

class Platform;

/// Reports the player's progress to analytics and the attribution services. Nothing is queued or retried.
class Events {
 public:
  explicit Events(Platform& platform) : platform_(platform) {}

  /// To analytics only.
  void reportAnalytics(const std::string& m_target_name, const EventParameters& parameters = {});
  /// To both attribution services.
  void custom_event_tag(const std::string& m_target);
  /// To attribution service A only, with `m_level` as its "label".
  void custom_event_tag(const std::string& m_target, const std::string& m_level);

  /// Everything that the first clear of a normal chapter reports.
  void first_chapter_clear(int chapter_index);
  void body_change(int version);
  void energy_charge();
  void chipset_upgrade(int chipset_id);
  void drone_upgrade(int drone_id);
  void factory_dissemble(int drone_id);

 private:
  Platform& platform_;
};

}  // namespace dz
