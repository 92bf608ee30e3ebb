/*
 * Turns the damage and active time that a run has recorded for each chipset into sorted rows, and
 * lists them in a popup. The rows are built anew each time the popup is opened and do not follow
 * the run while it is up.
 */
#include "battle/flow/deal_meter.h"

#include "battle/enemies/wave_rules.h"
#include "texts/battle.h"

namespace dz {

// `dps` is declared before `dmg` and `time` and so is initialised first; it has to be computed
// from the parameters, not from those members. A chipset with no active time gets 0 instead of a
// division by zero.
DealItem::DealItem(int m_c_id, int m_dmg, float m_time)
    : chipset_id(m_c_id), dps(m_time > 0 ? to_int(static_cast<float>(m_dmg) / m_time) : 0), dmg(m_dmg), time(m_time) {}

std::vector<DealItem> deal_items(const Player1Data& run) {
  std::vector<DealItem> items;
  double total = 0;
  for (int id = 0; id < kChipsetIds; ++id) {
    if (run.chipset_deal[id] <= 0) continue;
    items.emplace_back(id, run.chipset_deal[id], run.chipset_etimer[id]);
    total += run.chipset_deal[id];
  }
  // Every item added a positive amount, so the total cannot be 0 here. Damage of 300 and 100 gives
  // shares of 0.75 and 0.25.
  for (DealItem& item : items) item.d_per = static_cast<float>(item.dmg / total);
  // Stable, so equal shares stay in order of id.
  std::ranges::stable_sort(items, std::greater{}, &DealItem::d_per);
  return items;
}

DealPanel::DealPanel(Widget& parent, Context& game)
    : game_(game), deal_panel(skin::popup(parent, "deal_panel", Text::damage_share_title, 680)) {}

void DealPanel::show_deal_panel(const Player1Data& run) {
  deal_panel.body->clear();
  const std::vector<DealItem> items = deal_items(run);
  for (const DealItem& item : items) add_row(item);
  if (items.empty()) skin::quiet(*deal_panel.body, Text::no_damage_dealt);
  deal_panel.body->scroll_to_top();
  deal_panel.show();
}

void DealPanel::add_row(const DealItem& item) {
  Box& line = skin::card(*deal_panel.body).as_row(16).pad(16, 12);
  skin::image(line, {}, 84).set_sprite("chipset_", item.chipset_id);
  Box& details = skin::column(line, 4).grow();

  Box& top = skin::row(details);
  skin::body(top, game_.text(TextList::chipset_name, item.chipset_id)).bold().leading().grow();
  skin::number(top, game_.number(item.dmg, "N0"));

  // The bar is stretched by half to make small shares easier to see: 40% fills 0.6 of it, and two
  // thirds or more fills it. The label keeps the real share.
  skin::gauge(details, skin::kGold, 30)
      .set(clamp01(item.d_per * 1.5f), game_.text(Text::percentage, game_.number(item.d_per * 100, "0.#")));

  Box& foot = skin::row(details, 6);
  skin::image(foot, "icon_clock", 26);
  skin::quiet(foot, convert_sec_record(item.time)).leading().grow();
  skin::quiet(foot, game_.number(item.dps, "N0") + game_.text(Text::damage_per_second));
}

}  // namespace dz
