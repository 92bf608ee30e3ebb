/*
 * Offers the player a found artifact in a popup while the game is paused. `new_artifact_event`
 * pauses, shows the panel and draws the artifact; taking it adds it to the run and refreshes the
 * buffs, while closing the panel gives it up. Both ways end in `hide_new_artifact_panel`, which
 * resumes play, so pause and resume stay paired.
 */
#include "battle/flow/artifact_offer.h"

#include "battle/actors/player1.h"
#include "battle/flow/play_manager.h"
#include "services/ab_values.h"
#include "texts/battle.h"

namespace dz {

bool holds_artifact_set(const Player1Data& run, int add_arti) {
  // Counts `add_arti` as held already, which lets the card show whether taking it would complete
  // the set.
  const auto held = [&](int id) { return id == add_arti || std::ranges::count(run.artifact_list, id) > 0; };
  return held(ARTIFACT_ID::SET_FIRST) && held(ARTIFACT_ID::SET_SECOND);
}

std::string option_line(const Context& game, int option, float amount) {
  const std::string& pattern = game.text(TextList::item_option_content, option);
  // An amount of 0 returns the pattern unformatted. The plus is added by hand for positive amounts
  // only.
  return amount == 0 ? pattern : game.format(pattern, (amount > 0 ? "+" : "") + game.number(amount));
}

ArtifactCard::ArtifactCard(Widget& column) {
  Box& picture = skin::stack(column).height(260).enters(Entrance::pop, 0.1f);
  skin::rays(picture, 340);
  tile_ = item_tile(picture, 190);
  skin::sparkles(picture, {300, 200});
  name_ = skin::title(column).font_size(38).tinted(skin::kGold).ptr();
  description_ = skin::body(column).tinted(skin::kQuiet).ptr();
  options_ = skin::heading(skin::inset(column)).font_size(28).ptr();
}

void ArtifactCard::show(const Context& game, int artifact, bool set_complete) const {
  tile_.show_artifact(artifact);
  name_->set_text(game.text(TextList::artifact_name, artifact));
  description_->set_text(game.text(TextList::artifact_content, artifact));

  const ArtifactInform& row = game.design().artifacts[artifact];
  std::string options;
  // The first option needs just an id or an amount, since an id of 0 can be a real option here.
  // The second needs both.
  if (row.option0 != 0 || row.option_amount0 != 0) options = option_line(game, row.option0, row.option_amount0);
  if (row.option1 != 0 && row.option_amount1 != 0) {
    const std::string line = option_line(game, row.option1, row.option_amount1);
    const bool of_set = row.option1 == ITEM_OPTION_ID::SET_DEF || row.option1 == ITEM_OPTION_ID::SET_AR;
    // A set bonus is green once the set is complete and grey until then; other options keep the
    // usual colour.
    options += '\n' + (of_set ? format("<color={0}>{1}</color>", set_complete ? "green" : "grey", line) : line);
  }
  options_->set_text(options);
}

ArtifactOffer::ArtifactOffer(Widget& parent, PlayManager& play)
    : play_(play),
      new_artifact_panel(skin::popup(parent, "new_artifact_panel", Text::artifact_found)),
      card_(*new_artifact_panel.body) {
  new_artifact_panel.close->on_tap = [this] { hide_new_artifact_panel(); };
  skin::primary(*new_artifact_panel.footer, "artifact_get_event", Text::take_artifact, [this] {
    artifact_get_event();
  }).grow();
}

void ArtifactOffer::new_artifact_event() {
  if (!play_._player1) return;
  play_.set_pause(true);
  new_artifact_panel.show();
  play_.game.play(Clip::artifact_popup);
  refresh_new_artifact_panel();
  // Added to what is left of the player's invincibility, so an earlier shield is extended and not
  // cut short.
  play_._player1->invincible_time += kFindGrace;
}

void ArtifactOffer::refresh_new_artifact_panel() {
  const Context& game = play_.game;
  current_artifact = game.random().index(game.design().artifacts);
  const int first = game.ab.ab_first_artifact;
  // In tutorial state 0 a configured artifact replaces the random one. Zero or an index past the
  // table leaves the draw as it is, so artifact 0 cannot be forced this way.
  if (game.save().tut_state == 0 && first > 0 && first < count_of(game.design().artifacts)) current_artifact = first;
  card_.show(game, current_artifact, play_.check_set_arti(0, current_artifact));
}

void ArtifactOffer::artifact_get_event() {
  // Once the panel is hidden, a repeated tap adds nothing.
  if (shown() && play_._player1) {
    play_._player1->p1_data.artifact_list.push_back(current_artifact);
    // Has to come after the push, so that the new artifact is in the list when the buffs are
    // refreshed.
    play_._player1->refreshBuff();
  }
  hide_new_artifact_panel();
}

void ArtifactOffer::hide_new_artifact_panel() {
  // Keeps a second call from resuming play or sending the tutorial cue again.
  if (!shown()) return;
  play_.game.play(Clip::ui_click);
  hide();
  play_.resume();
  if (play_.game.save().tut_state == 0) play_.on_tutorial_cue(TutorialCue::artifact_closed);
}

}  // namespace dz
