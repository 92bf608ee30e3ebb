/*
 * Lays out the chapter page and redraws it from the save. The constructor calls the build methods,
 * which leave pointers to their widgets in `View`, and refresh_chapter_panel then fills those in.
 * It picks the epic or the normal line by `epic_flag`; both paths end in show_stage, which turns
 * an `Access` into what is visible. Taps that change the line or the page write to the save first
 * and then redraw everything, so the page keeps no selection of its own.
 */
#include "lobby/chapter_panel.h"

#include <algorithm>

#include "lobby/chapter_banners.h"
#include "lobby/energy_rules.h"
#include "lobby/equipment/lab.h"
#include "lobby/prompts.h"
#include "lobby/quests.h"
#include "lobby/stage_card.h"
#include "lobby/start_up_rules.h"
#include "lobby/talvorn_manager.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

constexpr int kEpicLineChapter = 20;
// The tips appear after more than this many defeats, so from the sixth on.
constexpr int kDefeatsBeforeTips = 5;
constexpr float kPagePad = 12;
/// The side modes take the rest of the row, two shortcuts on each side.
constexpr float kStartWidth = 720 - 2 * kPagePad - 4 * kModeBannerWidth;

}  // namespace

// Pointers to the widgets that the refresh methods change. They are null until the build methods
// and the constructor have set them, so nothing may refresh the page before the constructor is
// done.
struct ChapterPanel::View {
  Label* number;
  Label* name;
  Node* typo_sub_emitter;
  Button* to_epic;
  Button* to_normal;
  Button* tips_btn_obj;

  std::optional<StageCard> card;
  Label* best_wave;
  Widget* cannot_load_banner_obj;
  Box* lock;
  Box* padlock;
  Label* lock_reason;
  Button* previous;
  Button* next;

  Button* start;
  Label* cost;
  skin::Popup tips_panel;
};

ChapterPanel::ChapterPanel(Node& node, TalvornManager& lobby)
    : Component(node), lobby_(lobby), game_(lobby.game), view_(std::make_unique<View>()) {
  // The column takes its children in the order they are made, so the order of the calls below is
  // the layout from top to bottom.
  Box& page = skin::column(lobby.main_panel_trs(Tab::kChapters), 0).fill().pad(kPagePad, 10, kPagePad, 14);
  Box& shortcuts = skin::row(page, 8).gravity(kLeft);
  skin::spacer(page);
  build_heading(page);
  skin::spacer(page, 18);
  build_card(page);
  skin::spacer(page, 26);
  Box& modes = skin::row(page, 0).height(128);
  Box& left_modes = skin::row(modes, 0).grow();
  // What the side modes leave over: 720 - 2 * 12 - 4 * 112 = 248. The two rows that grow share the
  // other 448, which is two shortcuts of 112 each.
  build_start(skin::stack(modes).size(kStartWidth, 128));
  Box& right_modes = skin::row(modes, 0).grow();
  skin::spacer(page);
  Box& quest_place = skin::column(page).min_size(0, 112).pad(8, 8, 8, 0);
  _noviceQeust.emplace(lobby, quest_place);
  _epicQeust.emplace(lobby, quest_place);

  // Comes after all three rows, since the banners put their buttons into them. Every refresh uses
  // `banners_` without a check.
  banners_ = std::make_unique<ChapterBanners>(lobby, shortcuts, left_modes, right_modes);
  view_->tips_panel = skin::popup(game_.layers.lobby, "tips_panel", Text::chapter_tips);
}

// Defaulted here and not in the header, because the unique pointers can delete `View` and
// `ChapterBanners` only where both types are complete.
ChapterPanel::~ChapterPanel() = default;

void ChapterPanel::build_heading(Widget& page) {
  View& view = *view_;
  Box& heading = skin::column(page, 0).height(112).pad(120, 0);
  view.typo_sub_emitter = &skin::sparkles(heading, {420, 90}, skin::kAccent);
  view.number = &skin::heading(heading).tinted(skin::kAccent).outline();
  view.name = &skin::title(heading).font_size(52).one_line();

  // Makes a shortcut that starts hidden. Both line switches sit in the same left corner, which
  // works because refresh_epic_mode shows at most one of them.
  const auto corner = [&](Vec2 side, std::string name, const char* icon, TextId caption, skin::Action action) {
    return &banner_button(heading, std::move(name), icon, caption, std::move(action)).at(side, {0, 6}).hidden();
  };
  view.to_epic =
      corner(kLeft, skin::control("epic_btn_event", 1), "icon_epic", Text::epic_line, [this] { epic_btn_event(1); });
  view.to_normal =
      corner(kLeft, skin::control("epic_btn_event", 0), "icon_battle", Text::story_line, [this] { epic_btn_event(0); });
  view.tips_btn_obj = corner(kRight, "show_tips_panel", "icon_tips", Text::chapter_tips, [this] { show_tips_panel(); });
}

void ChapterPanel::build_card(Widget& page) {
  View& view = *view_;
  Box& holder = skin::stack(page);
  // The lock and the marks below are children of the card's root, so they go with the card; the
  // arrows hang on the holder, outside the root that epic_btn_event punches.
  Box& card = view.card.emplace(holder, game_).root();

  view.lock = &skin::stack(card).at(kTop).size(636, 372).background({0.04f, 0.05f, 0.1f, 0.66f});
  Box& reason = skin::column(*view.lock).width(460);
  view.padlock = &skin::stack(reason);
  skin::image(*view.padlock, "ui_lock", 110);
  view.lock_reason = &skin::heading(reason).outline();

  Box& marks = skin::column(card, 6).at(kTop, {0, -12});
  Box& record = skin::pill(marks);
  skin::image(record, "icon_trophy", 34);
  view.best_wave = &skin::number(record).font_size(24);
  view.cannot_load_banner_obj = &skin::tag(marks, Text::cannot_resume);

  view.previous = &skin::icon_button(
                       holder, "prev_chapter_btn_event", "ui_arrow_left", [this] { prev_chapter_btn_event(); },
                       skin::Tone::secondary)
                       .at(kLeft, {-6, 30});
  view.next = &skin::icon_button(
                   holder, "next_chapter_btn_event", "ui_arrow_right", [this] { next_chapter_btn_event(); },
                   skin::Tone::secondary)
                   .at(kRight, {6, 30});
}

void ChapterPanel::build_start(Widget& place) {
  Button& start = skin::primary(place, "playGame", Text::start_chapter, [this] { lobby_.playGame(); });
  start.fill().as_column(0).pad(16, 8, 16, 16).idles(Idle::pulse);
  start.label->font_size(46).one_line();
  Box& price = skin::row(start, 4);
  skin::image(price, "icon_battery", 40);
  view_->cost = &skin::number(price);
  view_->start = &start;
}

void ChapterPanel::refresh_chapter_panel() {
  const PlayerData& save = game_.save();
  // Both are hidden first because only refresh_normal decides on them; on the epic line they
  // simply stay hidden.
  view_->tips_btn_obj->hide();
  view_->cannot_load_banner_obj->hide();
  view_->cost->set_text(format("X{0}", chapter_cost(save)));
  // The lab is refreshed before its next body is read, so that the banner does not go by an
  // earlier state.
  lobby_.lab().refresh_hardware();
  banners_->refresh_new_body(lobby_.lab().available_next_dazevez);

  if (save.epic_flag) {
    refresh_epic(save.current_epic);
  } else {
    refresh_normal(save.current_chapter);
  }
  refresh_chapter_banner();
  refresh_epic_mode();
  lobby_.novice_quest().refreshNoviceQeust();
  lobby_.epic_quest().refreshEpicQeust();
}

void ChapterPanel::refresh_epic(int epic) {
  const auto& stages = game_.design().epicInformData.chapters;
  const int best_wave = game_.save().epic_opened[epic];
  // The last entry of the epic list counts as unreleased even if the save has a best wave for it:
  // of ten entries, index 9 never opens. Adding an entry releases the one before it.
  const bool last = epic + 1 == std::ssize(stages);
  view_->card->show_epic(epic);
  show_stage(true, epic, best_wave, static_cast<int>(stages[epic].waves.size()),
             last            ? Access::unreleased
             : best_wave > 0 ? Access::open
                             : Access::locked);
}

void ChapterPanel::refresh_normal(int chapter) {
  const PlayerData& save = game_.save();
  const chapterInform& stage = game_.design().chapterInformData.chapters[chapter];
  // The best wave doubles as the mark of an opened chapter. Zero means still locked, so an opened
  // chapter must hold at least 1.
  const int best_wave = save.chapter_opened[chapter];
  // Checked ahead of the best wave, so a chapter from this limit on cannot be started whatever the
  // save says.
  const bool last = chapter >= GLOBAL_VAR::LAST_OPEN_CHAPTER;
  // The second argument is true for the chapters before the latest opened one.
  view_->card->show_chapter(chapter, chapter < game_.data.get_latest_opened_chapter());
  show_stage(false, chapter, best_wave, static_cast<int>(stage.waves.size()),
             last            ? Access::unreleased
             : best_wave > 0 ? Access::open
                             : Access::locked);
  // The second condition keeps the button from leading to an empty list.
  view_->tips_btn_obj->set_active(save.chapter_defeat_cnt[chapter] > kDefeatsBeforeTips && !stage.tips.empty());
  view_->cannot_load_banner_obj->set_active(!chapter_can_resume(chapter));

  const NoticeMarkers& due = lobby_.notices;
  // The novice quests begin from here only when none of these three notices is due, so they do not
  // compete with one for the player's attention.
  if (due.new_chapter == kNone && due.new_chipset == kNone && due.new_content == kNone) {
    lobby_.prompts().begin_novice_quests();
  }
}

// Open shows the start and the next arrow. Locked puts the shade, the padlock and the reason over
// the card; unreleased has the shade alone. As the next arrow needs an open stage, the player can
// look one page past the open ones and no further.
void ChapterPanel::show_stage(bool epic, int index, int best_wave, int waves, Access access) {
  View& view = *view_;
  const StageTitle title = stage_title(game_, epic, index);
  view.number->set_text(title.number);
  view.number->set_color(epic ? skin::kViolet : skin::kAccent);
  view.name->set_text(title.name);
  view.best_wave->set_text(game_.text(Text::best_wave_of, best_wave, waves));

  view.lock->set_active(access != Access::open);
  view.padlock->set_active(access == Access::locked);
  view.lock_reason->set_active(access == Access::locked);
  // The index counts from zero, so it equals the number of stages before this one: at index 5 the
  // text is given 5.
  view.lock_reason->set_text(game_.text(epic ? Text::unlocks_after_epic : Text::unlocks_after_chapter, index));
  view.start->set_active(access == Access::open);
  view.previous->set_active(index > 0);
  view.next->set_active(access == Access::open);
}

void ChapterPanel::refresh_epic_mode() {
  // Both switches depend on the normal line's progress, whichever line is on show.
  const bool offered = game_.data.get_latest_opened_chapter() >= kEpicLineChapter;
  view_->to_epic->set_active(offered && !game_.save().epic_flag);
  view_->to_normal->set_active(offered && game_.save().epic_flag);
  view_->typo_sub_emitter->restart();
}

void ChapterPanel::refresh_chapter_banner() { banners_->refresh(); }

void ChapterPanel::show_discord_banners() { banners_->show_community(); }

void ChapterPanel::epic_btn_event(int m_target_flag) {
  PlayerData& save = game_.save();
  // Only a checkpoint of the CHAPTER play type is dropped by the switch; a run of another type is
  // left as it is.
  if (save.play_type == PLAY_TYPE::CHAPTER) drop_checkpoint(save);
  save.epic_flag = m_target_flag != 0;
  refresh_chapter_panel();
  // Punched after the redraw, so the movement already shows the other line's stage.
  view_->card->root().punch();
}

void ChapterPanel::turn_page(int by) {
  PlayerData& save = game_.save();
  game_.play(Clip::ui_click);
  const auto& line =
      save.epic_flag ? game_.design().epicInformData.chapters : game_.design().chapterInformData.chapters;
  // A reference into the save, so the assignment below is what turns the page. Each line has its
  // own field and is found at the same page when the player switches back.
  int& page = save.epic_flag ? save.current_epic : save.current_chapter;
  // Within the line, whatever asks: a button drawn for another page may still be pressed.
  page = std::clamp(page + by, 0, static_cast<int>(line.size()) - 1);
  refresh_chapter_panel();
  view_->name->punch();
}

void ChapterPanel::show_tips_panel() {
  Widget& list = *view_->tips_panel.body;
  // One popup serves all chapters, so the tips of the last showing are cleared first.
  list.clear();
  // Reads the normal line's chapter without looking at `epic_flag`, which holds because the tips
  // button is hidden on the epic line.
  for (const int tip : game_.design().chapterInformData.chapters[game_.save().current_chapter].tips) {
    Box& line = skin::card(list).as_row(20);
    skin::image(line, "icon_tips", 72);
    skin::body(line, game_.text(TextList::drone_content, tip)).leading().grow();
  }
  view_->tips_panel.show();
}

}  // namespace dz
