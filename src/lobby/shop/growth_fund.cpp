/*
 * Shows one of three reward tracks in a single panel and pays its steps in rubies. The rows are
 * built once and refilled for the track that is open, whose number also decides where a claim is
 * booked. A small view pairs the rules of a track with its flags in the save, so drawing and
 * paying apply the same test. A claim marks the step, pays, saves and redraws.
 */
#include "lobby/shop/growth_fund.h"

#include <span>

#include "lobby/chapter_panel.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/shop.h"

namespace dz {
namespace {

// The number of rows comes from the flags of the first track, and the other tracks are shown in
// the same rows.
constexpr int kSteps = std::tuple_size_v<decltype(PlayerData::growth_fund_get_flag)>;
constexpr float kStateWidth = 190;

// A view that owns nothing: `claimed` points into the save, so writing through it changes the
// player's data.
struct FundTrack {
  std::span<const AchieveRewardData> steps;
  std::span<bool> claimed;

  // A step needs both a rule and a flag. With 10 rules and 8 flags, only steps 0 to 7 exist.
  bool has(int step) const { return step >= 0 && step < count_of(steps) && step < count_of(claimed); }
  // The step must exist and have at least one reward, and only the first is read.
  int rubies(int step) const { return steps[step].rewards.front().amount; }
  bool claimable(int step, int chapter) const {
    return has(step) && !claimed[step] && chapter >= steps[step].target_value;
  }
};

/// A track that does not exist has no steps.
FundTrack fund_track(const Context& game, int track) {
  if (track == 0) return {game.rules().growth_fund_data, game.save().growth_fund_get_flag};
  if (track == 1) return {game.rules().growth2_fund_data, game.save().growth2_fund_get_flag};
  if (track == 2) return {game.rules().growth3_fund_data, game.save().growth3_fund_get_flag};
  // With empty spans `has` is false for every step, so all rows hide and nothing can be claimed.
  return {};
}

}  // namespace

GrowthFund::GrowthFund(TalvornManager& lobby)
    : lobby_(lobby), game_(lobby.game), growth_fund_panel(skin::page(game_.layers.lobby, "growth_fund_panel", {})) {
  growth_fund_panel.close->control = "hide_growth_fund_panel";
  Box& headline = skin::card(*growth_fund_panel.body).as_row(16).background("ui_plate", Color::rgb(0x7a2f58));
  Box& stand = skin::stack(headline).size(160);
  skin::rays(stand, 230);
  skin::image(stand, "pack_ruby", 160).idles(Idle::bob);
  total_ = skin::heading(headline).leading().grow().ptr();
  for (int step = 0; step < kSteps; ++step) growth_fund_list_ptr.push_back(build_row(step));
}

GrowthFund::Row GrowthFund::build_row(int step) {
  Row row{&skin::card(*growth_fund_panel.body).as_row(16)};
  row.reward = skin::reward(*row.root, "icon_ruby", {}, 100);
  row.target = skin::heading(*row.root).font_size(28).leading().grow().ptr();
  Box& state = skin::stack(*row.root).width(kStateWidth);
  row.progress = skin::gauge(state, skin::kBlue);
  row.claim =
      skin::primary(state, skin::control("get_growth_fund", step), Text::claim, [this, step] { get_growth_fund(step); })
          .fill_x()
          .ptr();
  skin::dot(*row.claim).show();
  row.claimed = skin::column(state, 0).fill_x().ptr();
  skin::image(*row.claimed, "ui_check", 52).enters(Entrance::stamp);
  skin::quiet(*row.claimed, Text::shop_fund_claimed);
  return row;
}

void GrowthFund::show_growth_fund_panel(int m_target) {
  // Set before the refresh, which reads it to choose the track.
  current_growth_target = m_target;
  game_.play(Clip::ui_click);
  growth_fund_panel.show();
  refresh_growth_fund_panel();

  // Relies on the refresh above, which has just switched the claim buttons on or off for this
  // track.
  const auto due = std::ranges::find_if(growth_fund_list_ptr, [](const Row& row) { return row.claim->active(); });
  // With nothing to claim the list stays at the top, and does not keep the position of an earlier
  // visit.
  growth_fund_panel.body->scroll_to_top();
  if (due != growth_fund_list_ptr.end()) growth_fund_panel.body->scroll_to(*due->root);
}

void GrowthFund::refresh_growth_fund_panel() {
  const FundTrack track = fund_track(game_, current_growth_target);
  const int chapter = game_.data.get_latest_opened_chapter();
  const std::string number = format("<color=green>{0}</color>", current_growth_target + 1);
  growth_fund_panel.title->set_text(game_.text(Text::growth_fund) + (current_growth_target > 0 ? number : ""));

  int total = 0;
  for (int step = 0; step < kSteps; ++step) {
    const Row& row = growth_fund_list_ptr[step];
    row.root->set_active(track.has(step));
    // Set before the skip below, so that a hidden row does not keep an active button from another
    // track, which the search for a due row would find.
    row.claim->set_active(track.claimable(step, chapter));
    if (!track.has(step)) continue;

    const int target = track.steps[step].target_value;
    total += track.rubies(step);
    row.reward.amount->set_text(format("X{0}", track.rubies(step)));
    row.target->set_text(game_.text(Text::shop_fund_target, target));
    // A row shows one of three states: the gauge below the target, then the claim button, then the
    // claimed mark. At chapter 4 of 10 the gauge stands at 0.4 and reads "4/10".
    row.progress.root->set_active(chapter < target);
    row.progress.set(clamp01(static_cast<float>(chapter) / static_cast<float>(target)),
                     format("{0}/{1}", chapter, target));
    row.claimed->set_active(chapter >= target && track.claimed[step]);
  }
  total_->set_text(game_.text(Text::shop_fund_total, total));
}

void GrowthFund::get_growth_fund(int m_target) {
  const FundTrack track = fund_track(game_, current_growth_target);
  // Tested again at the tap, so a step that is missing, not reached or already paid gives nothing.
  if (!track.claimable(m_target, game_.data.get_latest_opened_chapter())) return;

  // The view writes straight to the save, so the flag and the rubies go into the same save below.
  track.claimed[m_target] = true;
  lobby_.change_ruby(track.rubies(m_target));
  game_.data.savePlayerData();
  refresh_growth_fund_panel();
  lobby_.chapters().refresh_chapter_banner();
}

}  // namespace dz
