/*
 * Runs a seven-day reward series and a list of stepped achievements in one panel with two tabs,
 * and resets the daily counters when the network clock shows a new day. State lives in the save;
 * the widgets are built once and rewritten from it by the refresh methods. A claim checks that it
 * is due, changes the save, hands out the rewards through the lobby, saves, and reselects its tab,
 * which updates the dots and redraws the rows. The second daily claim goes through an ad and is
 * paid when that completes.
 */
#include "lobby/rewards.h"

#include "lobby/calendar.h"
#include "lobby/reward_chips.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/talvorn_manager.h"
#include "services/rewarded_buttons.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {
namespace {

constexpr int kDays = 7;
constexpr int kDailyTab = 0;
constexpr int kAchievementTab = 1;

/// In the order of the list.
enum class Progress { claimable, under_way, completed };

/// The step being worked on, or the last once all are claimed.
const AchieveRewardData& current_step(const Context& game, int achievement) {
  const auto& steps = game.rules().achieve_datas[achievement].reward_datas;
  // The saved index equals the number of claimed steps. With three steps and an index of 3 this
  // yields step 2, not an access past the end.
  return steps[std::min(game.save().achieve_reward_index[achievement], count_of(steps) - 1)];
}

Progress progress_of(const Context& game, int achievement) {
  const PlayerData& save = game.save();
  // Tested first, because `current_step` stays at the last step, whose target is already met, and
  // a finished achievement would come out as claimable.
  if (save.achieve_reward_index[achievement] >= count_of(game.rules().achieve_datas[achievement].reward_datas)) {
    return Progress::completed;
  }
  const bool reached = save.achieve_current_cnt[achievement] >= current_step(game, achievement).target_value;
  return reached ? Progress::claimable : Progress::under_way;
}

const std::vector<IdAmount>& rewards_of_day(const GameInform& rules, int day) {
  return rules.daily_reward_datas[rules.daily_reward_ids[day]].rewards;
}

}  // namespace

// Keeps the widgets out of the header. The two vectors are filled in order of day and achievement,
// so a position there is also the index passed to the claim methods.
struct Rewards::View {
  struct Day {
    Label* name;
    Image* highlight;
    Button* claim;
    Button* claim_again;
    Box* done;
    Label* daily_init_time_text;
  };
  struct Achievement {
    Box* root;
    Box* rewards;
    Label* name;
    skin::Gauge progress;
    Button* claim;
    Label* under_way;
    Label* completed;
  };

  skin::Popup reward_panel;
  skin::Tabs reward_tab_imgs;
  std::array<Image*, 2> tab_dots;
  std::array<Box*, 2> reward_panel_trs;
  std::vector<Day> daily_item_trs;
  std::vector<Achievement> achieve_item_trs;
};

Rewards::Rewards(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(std::make_unique<View>()) {
  View& view = *view_;
  view.reward_panel = skin::page(game_.layers.lobby, "reward_panel", Text::rewards_title);
  view.reward_panel.close->bind("hide_reward_panel", [this] { hide_reward_panel(); });
  view.reward_tab_imgs =
      skin::tabs(*view.reward_panel.body, "select_reward_tab", {Text::daily_tab, Text::achievements_tab},
                 [this](int tab) { select_reward_tab(tab); });
  for (const int tab : {kDailyTab, kAchievementTab}) {
    view.tab_dots[tab] = &skin::dot(*view.reward_tab_imgs.buttons[tab]);
    view.reward_panel_trs[tab] = &skin::column(*view.reward_panel.body, 10);
  }
  build_days();
  build_achievements();
}

// Defined here, where `View` is complete, as `unique_ptr` needs the full type to delete it.
Rewards::~Rewards() = default;

void Rewards::build_days() {
  constexpr float kActionWidth = 210;
  for (int day = 0; day < kDays; ++day) {
    Box& line = skin::card(*view_->reward_panel_trs[kDailyTab]).as_row(16).pad(20, 12);
    View::Day& row = view_->daily_item_trs.emplace_back();
    row.name = skin::heading(line).width(130).leading().ptr();
    show_rewards(skin::row(line, 8).grow().gravity(kLeft), rewards_of_day(game_.rules(), day), 100);

    // The two buttons, the done mark and the countdown share one place; `refresh_days` shows at
    // most one of them per day.
    Box& action = skin::stack(line).width(kActionWidth);
    // The handlers capture the day and not `row`, whose address may change when the vector grows.
    row.claim = skin::primary(action, skin::control("get_daily_reward", day), Text::claim,
                              [this, day] { get_daily_reward(day); })
                    .fill_x()
                    .ptr();
    row.claim_again = skin::primary(action, skin::control("get_daily_reward_ads", day), Text::claim_again,
                                    [this, day] { get_daily_reward_ads(day); })
                          .fill_x()
                          .ptr();
    game_.rewarded_buttons.add(*row.claim_again);
    row.done = &skin::row(action, 8);
    skin::image(*row.done, "ui_check", 44);
    skin::body(*row.done, Text::daily_reward_done).tinted(skin::kGood);
    row.daily_init_time_text = &skin::quiet(action);
    row.highlight = &skin::selection(line, skin::kGold);
  }
}

void Rewards::build_achievements() {
  for (int index = 0; index < count_of(game_.rules().achieve_datas); ++index) {
    View::Achievement& row = view_->achieve_item_trs.emplace_back();
    row.root = skin::card(*view_->reward_panel_trs[kAchievementTab]).as_row(14).pad(16, 14).ptr();
    row.rewards = &skin::row(*row.root, 6);
    Box& middle = skin::column(*row.root, 8).grow();
    row.name = skin::body(middle).bold().leading().ptr();
    row.progress = skin::gauge(middle);

    Box& action = skin::stack(*row.root).width(160);
    row.claim = skin::primary(action, skin::control("get_achieve_reward", index), Text::claim,
                              [this, index] { get_achieve_reward(index); })
                    .fill_x()
                    .ptr();
    row.under_way = &skin::quiet(action, Text::achievement_in_progress);
    row.completed = &skin::tag(action, Text::achievement_completed, skin::kGood);
  }
}

void Rewards::show_reward_panel() {
  if (game_.services.server_time.offlineFlag) return lobby_.show_alert(game_.text(Text::need_network));
  view_->reward_panel.show();
  select_reward_tab(kDailyTab);
}

bool Rewards::hide_reward_panel() {
  const bool was_open = view_->reward_panel.active();
  view_->reward_panel.hide();
  return was_open;
}

void Rewards::select_reward_tab(int m_target) {
  // The day is turned before the tab is drawn, so that the rows do not show yesterday's counts.
  check_reward_getable_alert();
  game_.play(Clip::ui_click);
  view_->reward_tab_imgs.select(m_target);
  for (const int tab : {kDailyTab, kAchievementTab}) view_->reward_panel_trs[tab]->set_active(tab == m_target);
  m_target == kDailyTab ? refresh_days() : refresh_achievements();
}

// Two dates are kept: `saved_date2` is the day the counters were last reset, `saved_date` the day
// a daily reward was last claimed. Turning the day therefore does not use up its claim. Offline,
// the day is not turned and the daily dot stays off, while achievements, which need no clock,
// still light theirs.
void Rewards::check_reward_getable_alert() {
  PlayerData& save = game_.save();
  const ServerTime& clock = game_.services.server_time;
  if (!clock.offlineFlag && !is_today(save.saved_date2, clock.Now)) {
    save.saved_date2 = clock.Now.text();
    save.daily_reward_cnt = save.daily_recharge_cnt = save.daily_recharge_cnt2 = save.login_cnt = save.survival_cnt = 0;
    game_.data.init_daily_shop();
    lobby_.shop().refresh_shop();
  }

  const bool daily = !clock.offlineFlag && !is_today(save.saved_date, clock.Now) && save.daily_reward_index < kDays;
  bool achieved = false;
  for (int index = 0; index < count_of(view_->achieve_item_trs); ++index) {
    achieved |= progress_of(game_, index) == Progress::claimable;
  }
  view_->tab_dots[kDailyTab]->set_active(daily);
  view_->tab_dots[kAchievementTab]->set_active(achieved);
  // The dot is bound separately, so it may be absent.
  if (reward_btn_alert_obj) reward_btn_alert_obj->set_active(daily || achieved);
}

bool Rewards::check_today() {
  if (game_.services.server_time.offlineFlag) {
    lobby_.show_alert(game_.text(Text::need_network));
    return false;
  }
  check_reward_getable_alert();
  return true;
}

void Rewards::refresh_days() {
  PlayerData& save = game_.save();
  const ServerTime& clock = game_.services.server_time;
  // An untrusted clock cannot turn the day: it stays the one whose claims were counted last.
  const bool claimed_today = clock.offlineFlag ? save.daily_reward_cnt > 0 : is_today(save.saved_date, clock.Now);
  // After the seventh claim the index is 7. It returns to 0 on a later day and not at once, so the
  // finished week stays visible until then.
  if (!clock.offlineFlag && !claimed_today && save.daily_reward_index >= kDays) save.daily_reward_index = 0;

  // With an index of 3 and nothing claimed today, days 0 to 2 are done, day 3 can be claimed and
  // day 4 has the countdown. The claim moves the index to 4 and the count to 1: day 3 then offers
  // the second claim and day 4 keeps the countdown. After the second claim the count is 2 and day
  // 3 is done.
  const int next = save.daily_reward_index;
  for (int day = 0; day < kDays; ++day) {
    const View::Day& row = view_->daily_item_trs[day];
    const bool first = day == next && !claimed_today;
    const bool second = day == next - 1 && save.daily_reward_cnt == 1;
    row.name->set_text(game_.text(Text::day_number, day + 1));
    row.claim->set_active(first);
    row.claim_again->set_active(second);
    row.highlight->set_active(first || second);
    row.done->set_active(day < next && !second);
    row.daily_init_time_text->set_active(day == (claimed_today ? next : next + 1));
  }
  refresh_countdown();
}

void Rewards::refresh_countdown() {
  const ServerTime& clock = game_.services.server_time;
  const TimeSpan left = until_midnight(clock.Now);
  const std::string time =
      clock.offlineFlag ? "??:??:??" : format("{0:D2}:{1:D2}:{2:D2}", left.hours(), left.minutes(), left.seconds());
  for (const View::Day& row : view_->daily_item_trs) {
    // `refresh_days` has to choose the active label first; the others are skipped.
    if (row.daily_init_time_text->active()) row.daily_init_time_text->set_text(game_.text(Text::next_in, time));
  }
}

void Rewards::tick() {
  // This also stops the work while the achievements tab is open, as the daily column is then
  // inactive.
  if (!view_->reward_panel_trs[kDailyTab]->node().active_in_hierarchy()) return;
  // Midnight may pass while the player watches the countdown.
  check_reward_getable_alert();
  refresh_days();
}

void Rewards::get_daily_reward(int m_target) {
  PlayerData& save = game_.save();
  const ServerTime& clock = game_.services.server_time;
  // May reset the counts for a new day, so the tests below come after it; `save` is a reference
  // and sees the change.
  if (!check_today()) return;
  if (save.daily_reward_cnt > 0 || m_target != save.daily_reward_index || m_target >= kDays ||
      is_today(save.saved_date, clock.Now)) {
    return;
  }
  // Index and date move before `grant_day`, whose save then stores them together with the rewards,
  // so a restart cannot claim the day again.
  save.daily_reward_index = m_target + 1;
  save.saved_date = clock.Now.text();
  int& claimed = save.achieve_current_cnt[ACHIEVE_ID::DAILY_REWARD_CNT];
  claimed = saturating_add(claimed, 1);
  grant_day(m_target);
}

void Rewards::get_daily_reward_ads(int m_target) {
  // Kept because the completion of the ad comes without a day.
  current_daily_reward_ads_target = m_target;
  game_.services.ads.ShowRewardAd(Placement::daily_reward_one_more);
}

void Rewards::complete_daily_reward_ads() {
  const PlayerData& save = game_.save();
  const int day = current_daily_reward_ads_target;
  // A count of 1 means that the day was claimed once and not yet again. The grant raises it to 2,
  // so a repeated completion pays nothing.
  if (save.daily_reward_cnt == 1 && day == save.daily_reward_index - 1 && day >= 0 && day < kDays) grant_day(day);
}

void Rewards::grant_day(int day) {
  ++game_.save().daily_reward_cnt;
  for (const IdAmount& reward : rewards_of_day(game_.rules(), day)) lobby_.get_reward(reward);
  game_.data.savePlayerData();
  select_reward_tab(kDailyTab);
}

void Rewards::refresh_achievements() {
  // One pass for each state, in enum order, moves the rows behind those already placed. Rows 0 to
  // 3 that are under way, claimable, completed and claimable end up as 1, 3, 0, 2.
  for (const Progress group : {Progress::claimable, Progress::under_way, Progress::completed}) {
    for (int index = 0; index < count_of(view_->achieve_item_trs); ++index) {
      if (progress_of(game_, index) != group) continue;
      const View::Achievement& row = view_->achieve_item_trs[index];
      const AchieveRewardData& step = current_step(game_, index);
      const int count = get_achieve_reward_current_value(index);
      const TextId name{TextList::ui_script, game_.rules().achieve_datas[index].achieve_name_num};
      row.name->set_text(game_.text(name, step.target_value));
      // Divided as floats, since 3 of 10 would give 0 as integers.
      row.progress.set(static_cast<float>(count) / static_cast<float>(step.target_value),
                       format("{0}/{1}", count, step.target_value));
      show_rewards(*row.rewards, step.rewards, 96);
      row.claim->set_active(group == Progress::claimable);
      row.under_way->set_active(group == Progress::under_way);
      row.completed->set_active(group == Progress::completed);
      row.root->bring_to_front();
    }
  }
}

void Rewards::get_achieve_reward(int m_target) {
  if (progress_of(game_, m_target) != Progress::claimable) return;
  // Paid before the index moves, since `current_step` depends on it. The counter is not reset:
  // targets are compared with the running total, so a high count can make the next step claimable
  // at once.
  for (const IdAmount& reward : current_step(game_, m_target).rewards) lobby_.get_reward(reward);
  ++game_.save().achieve_reward_index[m_target];
  game_.data.savePlayerData();
  select_reward_tab(kAchievementTab);
}

int Rewards::get_achieve_reward_current_value(int m_target) const {
  return m_target < 0 ? 0 : game_.save().achieve_current_cnt[m_target];
}

}  // namespace dz
