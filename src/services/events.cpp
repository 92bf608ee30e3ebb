/*
 * Gives game events their names and parameters and passes them straight to the platform's
 * analytics and attribution senders. Which service hears of an event depends on the method: the
 * upgrade and change events go to analytics alone, a first chapter clear to several.
 */
#include "services/events.h"

#include "engine/text/format.h"
#include "platform/platform.h"

namespace dz {
namespace {

// Indices 0 to 14 have an analytics event of their own; from 15 on only the attribution services
// hear of the clear.
constexpr int kChaptersWithOwnEvent = 15;

}  // namespace

void Events::reportAnalytics(const std::string& m_target_name, const EventParameters& parameters) {
  platform_.analytics->send(m_target_name, parameters);
}

void Events::custom_event_tag(const std::string& m_target) {
  platform_.attribution_a->send(m_target, {});
  platform_.attribution_b->send(m_target, {});
}

void Events::custom_event_tag(const std::string& m_target, const std::string& m_level) {
  platform_.attribution_a->send(m_target, {{"label", m_level}});
}

// Attribution counts chapters from 1, the analytics name from 0: index 0 sends stage 1, level 1
// and `chapter_clear_000`.
void Events::first_chapter_clear(int chapter_index) {
  platform_.attribution_b->send("stage_clear", {{"stage", chapter_index + 1}, {"result", "clear"}});
  platform_.attribution_a->level_achieved(chapter_index + 1);
  if (chapter_index < kChaptersWithOwnEvent) reportAnalytics(format("chapter_clear_{0:D3}", chapter_index));
}

void Events::body_change(int version) {
  // `D2` pads to two digits, so version 3 becomes `body_03`.
  reportAnalytics("body_change", {{"body_index", format("body_{0:D2}", version)}});
}

void Events::energy_charge() { reportAnalytics("energy_charge", {{"charge_type", "ruby"}}); }

void Events::chipset_upgrade(int chipset_id) {
  reportAnalytics("chipset_upgrade", {{"chipset_index", format("chipset_{0:D2}", chipset_id)}});
}

void Events::drone_upgrade(int drone_id) {
  reportAnalytics("drone_upgrade", {{"drone_index", format("drone_{0:D2}", drone_id)}});
}

void Events::factory_dissemble(int drone_id) {
  reportAnalytics("factory_dissemble", {{"drone_index", format("drone_{0:D2}", drone_id)}});
}

}  // namespace dz
