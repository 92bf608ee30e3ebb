/*
 * Runs the weekly boss seasons: finds the season from the server's clock, loads its targets and
 * the player's history, and draws a popup with a row for each tier. Loading is a coroutine that
 * polls the database under the cloud cover, then hands the result to open_season, which adds the
 * season to the save if it is new. From there current_season_index picks the entry that drawing,
 * fighting and claiming work on, so open_season must have run before them. Fights and claims check
 * the clock again, because the popup may be out of date.
 */
#include "lobby/boss_challenge.h"

#include "battle/enemies/wave_rules.h"
#include "battle/field.h"
#include "data/record_json.h"
#include "data/safe_records.h"
#include "lobby/accounts.h"
#include "lobby/modes/mode_views.h"
#include "lobby/talvorn_manager.h"
#include "presentation/sound_manager.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {
namespace {

constexpr int SEASON_INIT_DAYS = 7;
constexpr int kEnergyCost = 5;
constexpr float kPollInterval = 0.1f;
// At 0.1 seconds a poll this comes to about 30 seconds.
constexpr int kMostPolls = 300;
/// By tier; the last pays materials instead.
constexpr std::array kRubyRewards{1000, 2000};
// Indexed by tier, so it needs an entry for each of the kSeasonTiers.
constexpr std::array kTierColors{skin::kBlue, skin::kViolet, skin::kDanger};

// Season 0 starts on 9 July 2022 and season 1 on 16 July. The number is widened to 64 bits before
// the multiplication, so the seconds do not overflow an int.
DateTime start_of_season(int season) {
  return DateTime(2022, 7, 9).add_seconds(int64_t{season} * SEASON_INIT_DAYS * kSecondsPerDay);
}

/// The stages before the farming levels are the bosses that this version knows.
bool is_known_target(int target) { return target >= 0 && target < kFirstFarmingStage; }

/// The boss that a stage ends with.
int last_boss_of(const chapterInform& stage) {
  // Later packs overwrite earlier ones, so the last boss in wave order wins. A stage without a
  // boss gives 0, the same as the first boss.
  int boss = 0;
  for (const chapterWave& wave : stage.waves) {
    for (const MonsterPack& pack : wave.monster_packs) {
      if (pack.monster_id >= kFirstBossId) boss = pack.monster_id - kFirstBossId;
    }
  }
  return boss;
}

}  // namespace

// Whole days divided by whole weeks, rounded down: 6 days after the first start is still season 0,
// and 13 days after it is season 1.
int season_at(DateTime now) { return (now - start_of_season(0)).days() / SEASON_INIT_DAYS; }

struct BossChallenge::View {
  struct Target {
    Target(Widget& parent, int tier, BossChallenge& challenge);

    Image* picture;
    Box* best_time;
    Label* best_time_text;
    Button* play;
    Button* claim;
    Label* claimed;
  };

  skin::Popup boss_chalenge_popup;
  Label* season;
  Label* time_left;
  std::vector<Target> targets;
  Button* previous;
  Button* current;
};

// Builds one tier's row and keeps the widgets that refresh_boss_popup changes. The button
// callbacks copy the tier, as the constructor's argument is gone by the time they run.
BossChallenge::View::Target::Target(Widget& parent, int tier, BossChallenge& challenge) {
  Box& line = skin::card(parent).as_row(14).pad(16, 14);
  Box& portrait = skin::inset(line).as_stack().pad(6).size(180);
  skin::glow(portrait, 200, kTierColors[tier]);
  picture = &skin::image(portrait, {}, 164);

  Box& middle = skin::column(line, 8).grow();
  Box& heading = skin::row(middle, 8).gravity(kLeft);
  skin::image(heading, format("icon_challenge_{0}", tier), 48);
  // Counts on the text ids of the tiers following tier_hard in tier order.
  skin::heading(heading, Text::tier_hard + tier).leading().grow();
  Box& prizes = skin::row(middle, 8).gravity(kLeft);
  // The same test as in get_bc_reward, so that the prize shown is the prize paid: tiers 0 and 1
  // show X1000 and X2000 rubies, a tier past them one of each material.
  if (tier < count_of(kRubyRewards)) {
    skin::chip(prizes, "icon_ruby", format("X{0}", kRubyRewards[tier]));
  } else {
    for (const char* material : {"icon_germanium", "icon_carbon"}) skin::chip(prizes, material, "X1");
  }
  best_time = skin::row(middle, 8).gravity(kLeft).ptr();
  skin::quiet(*best_time, Text::challenge_clear_time);
  best_time_text = skin::number(*best_time).tinted(skin::kAccent).ptr();

  // The fight button, the claim button and the claimed tag lie on top of each other;
  // refresh_boss_popup shows one of them at most.
  Box& action = skin::stack(line).width(170);
  const skin::PriceButton fight =
      skin::price_button(action, skin::control("playBossChalenge", tier), Text::challenge_fight, "icon_battery",
                         [&challenge, tier] { challenge.playBossChalenge(tier); });
  fight.set(format("X{0}", kEnergyCost));
  play = fight.button->fill_x().ptr();
  claim = skin::button(action, skin::Tone::good, skin::control("get_bc_reward", tier), Text::challenge_claim,
                       [&challenge, tier] { challenge.get_bc_reward(tier); })
              .fill_x()
              .ptr();
  skin::dot(*claim).show();
  claimed = &skin::tag(action, Text::challenge_claimed, skin::kGood);
}

BossChallenge::BossChallenge(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(std::make_unique<View>()) {
  View& view = *view_;
  const skin::Popup& page = view.boss_chalenge_popup =
      skin::page(game_.layers.lobby, "boss_chalenge_popup", Text::challenge_title);
  page.close->bind("hide_boss_chalenge", [this] { hide_boss_chalenge(); });
  Box& foot = mode_card(*page.body, "card_challenge", 300).foot->as_row();
  view.season = skin::heading(foot).tinted(skin::kGold).leading().grow().ptr();
  view.time_left = skin::body(foot).font_size(24).ptr();
  skin::quiet(*page.body, Text::challenge_rules);
  // Added in tier order, so that an index into targets is the tier.
  for (int tier = 0; tier < kSeasonTiers; ++tier) view.targets.emplace_back(*page.body, tier, *this);
  view.previous = skin::secondary(*page.footer, "prev_bc", Text::previous_season, [this] { prev_bc(); }).grow().ptr();
  view.current = skin::secondary(*page.footer, "current_bc", Text::this_season, [this] { current_bc(); }).grow().ptr();
}

BossChallenge::~BossChallenge() = default;

// Ignored while a load is still running, so two loads never poll the same database fields at once.
void BossChallenge::show_boss_chalenge() {
  if (!running(loader_)) loader_ = run(load_season());
}

void BossChallenge::hide_boss_chalenge() { view_->boss_chalenge_popup.hide(); }

void BossChallenge::current_bc() {
  hide_boss_chalenge();
  show_boss_chalenge();
}

Routine BossChallenge::load_season() {
  co_await end_of_frame();
  const ServerTime& clock = game_.services.server_time;
  RealtimeDatabase& database = game_.services.database;
  // Without a trusted time the season's number is unknown. This leaves before the cover goes up,
  // so there is none to take down.
  if (clock.offlineFlag) co_return lobby_.show_alert("cannot get season data!1");

  // Read once, so that the season asked for and the season opened agree even if the week turns
  // during the wait.
  const int number = season_at(clock.Now);
  database.LoadSeasonData(number);
  lobby_.accounts().show_loading_cloud_panel(true);
  // Shared by both loops, so the two loads together get the 30 seconds, not each of them.
  int polls = 0;
  while (database.load_season_data == RealtimeDatabase::kWait && polls++ <= kMostPolls) co_await seconds(kPollInterval);

  const std::optional<SeasonData> published = read_season(database.load_season_data.value_or(""));
  const User* user = game_.services.firebase.current_user();
  bool history_read = true;
  if (published && user) {
    // The cover stays up, so that no run can start before the popup opens.
    database.LoadSeasonUserData(user->id);
    while (database.load_season_user_data == RealtimeDatabase::kWait && polls++ <= kMostPolls) {
      co_await seconds(kPollInterval);
    }
    // History on the device takes precedence: the cloud's is used only when the list is empty, and
    // only then can a failed read keep the popup from opening.
    if (game_.save().seasonList.empty()) history_read = restore_seasons(database.load_season_user_data);
  }
  lobby_.accounts().show_loading_cloud_panel(false);

  if (published && history_read) co_return open_season(number, *published);
  // A field still at kWait means that the polls ran out, which gives message 2. Message 3 is for
  // an answer that came but could not be used.
  const bool timed_out = database.load_season_data == RealtimeDatabase::kWait ||
                         (published && database.load_season_user_data == RealtimeDatabase::kWait);
  lobby_.show_alert(timed_out ? "cannot get season data!2" : "cannot get season data!3");
}

bool BossChallenge::restore_seasons(const std::optional<std::string>& stored) {
  // No stored text means that there is nothing to restore, which is no failure.
  if (!stored) return true;
  if (*stored == RealtimeDatabase::kWait || *stored == RealtimeDatabase::kFailed) return false;
  const std::optional<PlayerSeasonData> seasons = read_player_seasons(*stored);
  if (seasons) game_.save().seasonList = seasons->seasonList;
  return seasons.has_value();
}

void BossChallenge::open_season(int number, const SeasonData& published) {
  // One unknown target refuses the whole season, before anything is added to the save.
  if (!std::ranges::all_of(published.target, is_known_target)) {
    return lobby_.show_alert(game_.text(Text::season_needs_update));
  }
  std::vector<MySeason>& seasons = game_.save().seasonList;
  const auto entry = std::ranges::find(seasons, number, &MySeason::season);
  // For a season not in the list yet, find gives the end, and that is the index push_back fills
  // next: with 3 entries the index is 3 and the new season becomes the fourth.
  lobby_.challenge.current_season_index = static_cast<int>(entry - seasons.begin());
  if (entry == seasons.end()) {
    seasons.push_back({.season = number, .target = published.target});
    game_.data.savePlayerData();
  }
  view_->boss_chalenge_popup.show();
  refresh_boss_popup();
  game_.play(Clip::ui_click);
}

// Refers into seasonList, so the reference must not be kept across anything that adds to the list.
// An index outside the list throws.
MySeason& BossChallenge::shown_season() const {
  return game_.save().seasonList.at(lobby_.challenge.current_season_index);
}

// For season 0, midnight on 12 July 2022 leaves 4 days, and midnight on 17 July gives minus 1 day.
std::optional<TimeSpan> BossChallenge::time_left(const MySeason& season) const {
  const ServerTime& clock = game_.services.server_time;
  if (clock.offlineFlag) return std::nullopt;
  return start_of_season(season.season).add_days(SEASON_INIT_DAYS) - clock.Now;
}

void BossChallenge::refresh_boss_popup() {
  const MySeason& season = shown_season();
  const std::optional<TimeSpan> left = time_left(season);
  // Known to run, or known to be over. While the clock is not trusted it is neither: nothing can be fought, and no
  // other season is offered, since the way back would need the time to load this one.
  const bool running = left && *left >= TimeSpan{};
  const bool over = left && *left < TimeSpan{};
  // Remembers what this drawing assumed about the clock, for follow_clock to compare.
  drawn_trusted_ = left.has_value();
  view_->season->set_text(game_.text(Text::season_number, season.season));
  view_->time_left->set_text(!left ? game_.text(Text::need_network)
                             : running
                                 ? game_.text(Text::season_time_left, left->days(), left->hours(), left->minutes())
                                 : "Expire Date");
  view_->current->set_active(over);
  view_->previous->set_active(running && lobby_.challenge.current_season_index > 0);

  for (int tier = 0; tier < kSeasonTiers; ++tier) {
    const View::Target& row = view_->targets[tier];
    const int target = season.target.at(tier);
    const bool known = is_known_target(target);
    // A clear time of 0 stands for a tier not beaten yet.
    const bool cleared = season.clear_sec[tier] > 0;
    // Only a known target may index the chapters; another one gets the skull.
    row.picture->set_sprite(known ? &game_.sprite("boss_", last_boss_of(game_.design().bcInformData.chapters[target]))
                                  : &game_.sprite("icon_skull"));
    row.best_time->set_active(cleared);
    row.best_time_text->set_text(convert_sec_record(season.clear_sec[tier]));
    row.play->set_active(known && !cleared && running);
    row.claim->set_active(cleared && !season.get_reward_flag[tier]);
    row.claimed->set_active(cleared && season.get_reward_flag[tier]);
  }
}

void BossChallenge::follow_clock() {
  // The two flags have opposite senses, so being equal means a change: drawn as trusted and now
  // offline, or drawn as untrusted and now online.
  if (view_->boss_chalenge_popup.active() && drawn_trusted_ == game_.services.server_time.offlineFlag) {
    refresh_boss_popup();
  }
}

void BossChallenge::prev_bc() {
  const int seasons = count_of(game_.save().seasonList);
  int& index = lobby_.challenge.current_season_index;
  if (index == 0 || seasons < 2) return lobby_.show_alert("No Before Season!");
  // Goes to the last entry but one, whatever is shown: with 5 seasons that is index 3.
  index = seasons - 2;
  refresh_boss_popup();
}

void BossChallenge::playBossChalenge(int m_target) {
  // The popup may have been drawn before the clock lost its trust or the season its time.
  const std::optional<TimeSpan> left = time_left(shown_season());
  if (!left) return lobby_.show_alert(game_.text(Text::need_network));
  // Exactly zero still counts as running, as it does in refresh_boss_popup. Once over, the redraw
  // takes the fight button away.
  if (*left < TimeSpan{}) return refresh_boss_popup();
  if (!lobby_.has_energy_for(kEnergyCost)) return;
  game_.save().play_type = PLAY_TYPE::BOSS_CHALENGE;
  // Paid only after each test has passed, so a refused fight costs no energy.
  lobby_.change_battery(-kEnergyCost);
  lobby_.challenge.current_bc_index = m_target;
  hide_boss_chalenge();
  lobby_.start_run(challenge_backdrop(m_target), game_.random().index(SoundManager::field_bgms),
                   lobby_.load_confirm_flag);
}

void BossChallenge::get_bc_reward(int m_target) {
  if (game_.services.server_time.offlineFlag) return lobby_.show_alert("Please connect network");
  MySeason& season = shown_season();
  // The order matters: an uncleared tier returns before its flag is touched. For a cleared one the
  // exchange marks it as paid before anything is given, so a second call finds true and stops.
  if (season.clear_sec[m_target] <= 0 || std::exchange(season.get_reward_flag[m_target], true)) return;

  if (m_target < count_of(kRubyRewards)) {
    lobby_.change_ruby(kRubyRewards[m_target]);
  } else {
    // Stops at the limit of the type instead of wrapping round.
    for (int* material : {&game_.save().germanium_count(), &game_.save().carbon_count()}) {
      *material = saturating_add(*material, 1);
    }
    game_.play(Clip::germanium);
  }
  // The device is saved once the flag and the prize are both in the record, so neither is stored
  // without the other. The cloud then gets the save and the season history, which are separate
  // records.
  game_.data.savePlayerData();
  refresh_boss_popup();
  lobby_.accounts().save_data_server_only();
  save_season_data();
}

// Writes the whole list of seasons, not just the one shown, and does nothing when signed out.
void BossChallenge::save_season_data() {
  if (const User* user = game_.services.firebase.current_user()) {
    game_.services.database.SaveSeasonUser(user->id, to_json_text(PlayerSeasonData{user->id, game_.save().seasonList}));
  }
}

}  // namespace dz
