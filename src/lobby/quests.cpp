/*
 * Runs two series of quests, each with one banner that shows the current quest or hides. The
 * position in a series is an index in the save, and `epic_flag` decides which of the two banners
 * may appear. A tap on the banner either pays the reward, moves the index on and redraws, or, for
 * an unfinished quest, leads the player to a tab or tells them to fight. Completion is computed
 * from the player's record on demand and is not stored.
 */
#include "lobby/quests.h"

#include "lobby/talvorn_manager.h"
#include "presentation/skin.h"
#include "services/services.h"
#include "texts/common.h"
#include "texts/modes.h"

namespace dz {
namespace {

// Indices run from 0 to 42: 0 to 17 are looked up in `kQuests`, 18 to 42 are computed by
// `novice_target_chapter`.
constexpr int kNoviceQuests = 43;
constexpr int kEpicQuests = 5;
/// From this quest on, each only asks for a chapter.
constexpr int kFirstChapterQuest = 18;
/// The first quests wear the dot even before they can be claimed.
constexpr int kGuidedQuests = 10;
constexpr int kNoTab = -1;

// `tab` is where an unfinished quest sends the player; `kNoTab` leads to the advice to fight
// instead.
struct Goal {
  bool (*complete)(const DataManager& data);
  int tab = kNoTab;
};

// A template, so that each chapter yields a plain function whose address fits in the constant
// table.
template <int chapter>
bool opened(const DataManager& data) {
  return data.myPlayerData.chapter_opened[chapter] > 0;
}

// The position in the table is the number kept in the save, and texts and rewards are looked up by
// the same number, so inserting or moving a row changes the current quest of existing records.
constexpr Goal kQuests[kFirstChapterQuest] = {
    {[](const DataManager& data) { return data.get_stat_up_cnt() > 0; }, Tab::kLab},
    {[](const DataManager& data) { return data.myPlayerData.chipset_plus[0] > 0; }, Tab::kChipsets},
    {opened<1>},
    {[](const DataManager& data) { return data.myPlayerData.novice_present > 0; }, Tab::kShop},
    {[](const DataManager& data) { return data.myPlayerData.chipset_grade[0] > 0; }, Tab::kChipsets},
    {opened<2>},
    {[](const DataManager& data) { return data.is_chipset_placed(CHIPSET_ID::POISON_GAS_MINE); }, Tab::kChipsets},
    {opened<3>},
    {[](const DataManager& data) { return data.myPlayerData.change_drone_cnt > 0; }, Tab::kDrones},
    {opened<4>},
    {[](const DataManager& data) { return data.myPlayerData.drone_plus[0] > 0; }, Tab::kDrones},
    {opened<5>},
    {[](const DataManager& data) { return data.myPlayerData.novice_present >= 2; }, Tab::kShop},
    {[](const DataManager& data) { return data.myPlayerData.drone_grade[0] > 0; }, Tab::kDrones},
    {opened<7>},
    {opened<9>},
    {opened<10>},
    {opened<11>, Tab::kChipsets},
};

}  // namespace

int NoviceQuest::novice_target_chapter(int m_target) {
  if (m_target < kFirstChapterQuest || m_target >= kNoviceQuests) return 40;
  // Quests 18, 19, 20 and 21 ask for chapters 12, 14, 16 and 18; from there it goes up by one, so
  // the last, 42, asks for 39.
  return m_target < 21 ? 12 + 2 * (m_target - kFirstChapterQuest) : m_target - 3;
}

QuestBanner::QuestBanner(Widget& place, const char* control, const char* icon, std::function<void()> on_tap)
    : root(skin::card_button(place, control, std::move(on_tap)).as_row(12).pad(16, 10).min_size(0, 88).fill_x().ptr()) {
  skin::image(*root, icon, 60);
  quest_text = skin::body(*root).font_size(24).bold().leading().grow().ptr();
  quest_reward_text = skin::chip(*root, "icon_ruby").amount;
  link_text_obj = &skin::tag(*root, Text::quest_go, skin::kBlue);
  claim_text = skin::tag(*root, Text::claim, skin::kGood).idles(Idle::pulse).ptr();
  banner_btn_active_obj = &skin::selection(*root, skin::kGold);
  red_circle_obj = &skin::dot(*root);
  root->hide();
}

void QuestBanner::fill(const std::string& quest, int rubies, bool complete, bool dot) const {
  root->show();
  quest_text->set_text(quest);
  quest_reward_text->set_text(format("X{0}", rubies));
  link_text_obj->set_active(!complete);
  claim_text->set_active(complete);
  banner_btn_active_obj->set_active(complete);
  red_circle_obj->set_active(dot);
}

// The tap handler keeps `this`, so the object must stay where it was built; the deleted copy
// constructor guards that.
NoviceQuest::NoviceQuest(TalvornManager& lobby, Widget& place)
    : lobby_(lobby),
      game_(lobby.game),
      banner_(place, "get_novice_reward", "icon_quest", [this] { get_novice_reward(); }) {}

void NoviceQuest::refreshNoviceQeust() {
  const int quest = game_.save().current_novice_quest;
  // The range test also protects the reward lookup below. A finished series has index 43 and hides
  // the banner here.
  if (quest < 0 || quest >= kNoviceQuests || game_.save().epic_flag) return banner_.root->hide();
  const bool complete = check_novice_complete();
  banner_.fill(quest < kFirstChapterQuest ? game_.text(Text::first_novice_quest + quest)
                                          : game_.text(Text::quest_clear_chapter, novice_target_chapter(quest)),
               game_.rules().novice_rewards.at(quest), complete, quest < kGuidedQuests || complete);
}

bool NoviceQuest::check_novice_complete() const {
  const int quest = game_.save().current_novice_quest;
  if (quest < 0 || quest >= kNoviceQuests) return false;
  if (quest < kFirstChapterQuest) return kQuests[quest].complete(game_.data);
  return game_.save().chapter_opened[novice_target_chapter(quest)] > 0;
}

void NoviceQuest::get_novice_reward() {
  if (!check_novice_complete()) return novice_link();
  get_novice_quest_reward();
  game_.data.savePlayerData();
  // The payment has already advanced the index, so claiming quest 0 is reported as
  // `novice_quest_1`.
  game_.services.events.custom_event_tag(format("novice_quest_{0}", game_.save().current_novice_quest));
}

void NoviceQuest::get_novice_quest_reward() {
  // A reference into the save: the reward has to be read before the increment, and the banner
  // redrawn after it to show the next quest.
  int& quest = game_.save().current_novice_quest;
  lobby_.change_ruby(game_.rules().novice_rewards.at(quest));
  ++quest;
  refreshNoviceQeust();
}

void NoviceQuest::novice_link() {
  const int quest = game_.save().current_novice_quest;
  const int tab = quest >= 0 && quest < kFirstChapterQuest ? kQuests[quest].tab : kNoTab;
  tab == kNoTab ? lobby_.show_alert(game_.text(Text::quest_by_fighting)) : lobby_.bot_btn_event(tab);
}

EpicQuest::EpicQuest(TalvornManager& lobby, Widget& place)
    : lobby_(lobby), game_(lobby.game), banner_(place, "get_epic_reward", "icon_epic", [this] { get_epic_reward(); }) {}

void EpicQuest::refreshEpicQeust() {
  const int quest = game_.save().current_epic_quest;
  if (quest < 0 || quest >= kEpicQuests || !game_.save().epic_flag) return banner_.root->hide();
  const bool complete = check_epic_complete();
  banner_.fill(game_.text(Text::quest_clear_epic, quest + 1), game_.rules().epic_rewards.at(quest), complete, complete);
}

bool EpicQuest::check_epic_complete() const {
  const int quest = game_.save().current_epic_quest;
  // With the latest opened epic at 2, quests 0 and 1 are complete and quest 2 is not. A stat
  // upgrade is needed as well, the same test as for beginner quest 0.
  return quest >= 0 && quest < std::min(kEpicQuests, game_.data.get_latest_opened_epic()) &&
         game_.data.get_stat_up_cnt() > 0;
}

void EpicQuest::get_epic_reward() {
  if (!check_epic_complete()) return epic_link();
  int& quest = game_.save().current_epic_quest;
  lobby_.change_ruby(game_.rules().epic_rewards.at(quest));
  ++quest;
  // Saved after both the payment and the step to the next quest, so the stored record does not
  // offer the same reward again.
  game_.data.savePlayerData();
  refreshEpicQeust();
}

void EpicQuest::epic_link() { lobby_.show_alert(game_.text(Text::quest_by_fighting)); }

}  // namespace dz
