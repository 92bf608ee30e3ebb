/*
 * Plays the notices that are due, one at a time in place of the main panel. The markers live in
 * the lobby, and a value below zero means that nothing is due. A show method fills its view,
 * announce swaps the panels and starts the motion that reveals the parts, and closing a notice
 * looks for the next one. Item and drone markers are cleared when the view is filled, chapter and
 * content markers when the notice is closed.
 */
#include "lobby/notices.h"

#include "lobby/prompts.h"
#include "lobby/quests.h"
#include "lobby/settings_panel.h"
#include "lobby/talvorn_manager.h"
#include "texts/lobby.h"

namespace dz {
namespace {

/// Pets follow the drones in the lists of names, and in the drone's marker.
constexpr int kFirstPet = 30;

/// The kinds of item notice.
constexpr int kChipsetNotice = 0;
// The drone and pet notices use the same view and close method as the chipset notice.
constexpr int kDroneNotice = 1;
constexpr int kPetNotice = 2;

// What a content notice shows. With headline false, the ribbon above the title is made invisible.
struct Content {
  /// The text under it is the next entry of the list.
  TextId title;
  const char* picture;
  Color color;
  bool headline = true;
};

/// By the marker `new_content`.
constexpr Content kContents[] = {
    {Text::content_bodies, "icon_hardware", skin::kGold},
    {Text::content_germanium, "icon_germanium", skin::kGood},
    {Text::content_carbon, "icon_carbon", skin::kBlue},
    {Text::content_epic, "icon_epic", skin::kBlue},
    {Text::content_challenge, "icon_challenge_0", skin::kAccent},
    {Text::content_hchipsets, "icon_hchipset", skin::kAccent},
    {Text::content_gem_mine, "icon_gemmine", skin::kAccent},
    {Text::content_hero_body, "robot_thumb_6", skin::kViolet, false},
    {Text::content_pets, "icon_pet", skin::kViolet, false},
    {Text::content_survival, "icon_survival", skin::kGood, false},
    {Text::content_farming, "icon_farming", skin::kDanger, false},
};

}  // namespace

Notices::Notices(TalvornManager& lobby)
    : lobby_(lobby),
      game_(lobby.game),
      due_(lobby.notices),
      chapter_(game_, [this] { hide_new_chapter(); }),
      item_(game_, [this] { hide_new_chipset(); }),
      content_(game_, [this] { hide_new_content(); }) {
  // The material is the same for all contents, so it is set once; show_new_content_panel changes
  // only the plate's colour.
  content_.plate.node().material = skin::grade_material(skin::kTopGrade);
}

// A chapter goes before a chipset, and a chipset before content. A chapter marker at or past
// LAST_OPEN_CHAPTER is passed over and the next kinds are tried. The drone's marker is read later,
// when an item or content notice closes.
void Notices::show_first() {
  if (due_.new_chapter >= 0 && due_.new_chapter < GLOBAL_VAR::LAST_OPEN_CHAPTER) {
    show_new_chapter_panel();
  } else if (due_.new_chipset >= 0) {
    show_new_chipset_drone(kChipsetNotice);
  } else if (due_.new_content >= 0) {
    show_new_content_panel();
  }
}

// Goes through the same methods as the close buttons, so markers are cleared and the next notice
// follows. It works even before the motion has revealed the button.
bool Notices::close() {
  if (chapter_.root.active()) {
    hide_new_chapter();
  } else if (item_.root.active()) {
    hide_new_chipset();
  } else if (content_.root.active()) {
    hide_new_content();
  } else {
    return false;
  }
  return true;
}

void Notices::announce(Widget& panel, Routine motion) {
  game_.play(Clip::new_content);
  lobby_.mainPanel().hide();
  panel.show();
  panel.run(std::move(motion));
}

void Notices::show_new_chapter_panel() {
  const StageTitle title = stage_title(game_, false, due_.new_chapter);
  chapter_.number.set_text(title.number);
  chapter_.title.set_text(title.name);
  chapter_.card.show_chapter(due_.new_chapter, false);
  announce(chapter_.root, new_chapter_motion());
}

// A marker of 4 announces drone 4, and a marker of 30 announces the pet.
void Notices::show_new_companion() { show_new_chipset_drone(due_.new_drone < kFirstPet ? kDroneNotice : kPetNotice); }

void Notices::show_new_chipset_drone(int m_type) {
  m_type == kChipsetNotice ? fill_new_chipset() : fill_new_companion(m_type == kPetNotice);
  announce(item_.root, new_chipset_motion());
}

void Notices::fill_new_chipset() {
  // Reads and clears the marker in one step, so this chipset cannot be announced again when the
  // notice closes.
  const int id = std::exchange(due_.new_chipset, kNone);
  TextId headline = Text::new_chipset_found;
  // LAZER_BAZOOKA keeps the ordinary headline although it is an hchipset. BOMBARD_MINE gets the
  // second headline, and any other hchipset the third.
  if (game_.design().chipsets[id].is_hchipset() && id != CHIPSET_ID::LAZER_BAZOOKA) {
    headline = id == CHIPSET_ID::BOMBARD_MINE ? Text::second_hchipset_found : Text::third_hchipset_found;
  }
  item_.item.show_chipset(game_.data, id, 0);
  fill_new_item("CHIPSET", headline, {TextList::chipset_name, id}, {TextList::chipset_content, id});
}

void Notices::fill_new_companion(bool pet) {
  // The two numberings differ for a pet: its name and description are entry 30 of the drone lists,
  // while its tile is pet 0.
  const int id = pet ? kFirstPet : due_.new_drone;
  due_.new_drone = kNone;
  if (pet) {
    item_.item.show_pet(0, 0);
  } else {
    item_.item.show_drone(id, 0);
  }
  // Remembered until the notice closes, where hide_new_chipset uses it up.
  review_timing = true;
  fill_new_item(pet ? "PET" : "DRONE", pet ? Text::new_pet_found : Text::new_drone_found, {TextList::drone_name, id},
                {TextList::drone_content, id});
}

void Notices::fill_new_item(std::string_view kind, TextId headline, TextId name, TextId description) {
  item_.kind.set_text(kind);
  item_.headline.set_text(game_.text(headline));
  item_.name.set_text(game_.text(name));
  item_.description.set_text(game_.text(description));
}

// Both callers have checked that the marker is not negative. A marker beyond the table leaves the
// title, text and picture as they were.
void Notices::show_new_content_panel() {
  bool headline = true;
  if (due_.new_content < std::ssize(kContents)) {
    const Content& content = kContents[due_.new_content];
    headline = content.headline;
    content_.title.set_text(game_.text(content.title));
    content_.text.set_text(game_.text(content.title + 1));
    content_.picture.set_sprite(content.picture);
    content_.plate.color = content.color;
  }
  // Done by alpha because the motion shows the ribbon in every case; hiding it here would be
  // undone.
  content_.headline.parent()->set_alpha(headline ? 1 : 0);
  announce(content_.root, new_content_motion());
}

// The close button comes about 2.4 seconds in: 0.7, 0.3, 0.7 and 0.7 after the first two frames.
// The falling sound starts with the title and the explosion with the card, so changing a wait
// shifts sound and picture together.
Routine Notices::new_chapter_motion() {
  chapter_.hide_all();
  co_await next_frame();
  co_await next_frame();
  chapter_.light.show();
  chapter_.heading.show();
  co_await seconds(0.7f);
  chapter_.number.show();
  co_await seconds(0.3f);
  chapter_.title.show();
  sound_play_anim(0);
  co_await seconds(0.7f);
  chapter_.card.root().show();
  sound_play_anim(1);
  co_await seconds(0.7f);
  chapter_.close.show();
}

// Serves chipsets, drones and pets alike; the button appears after 2.25 seconds.
Routine Notices::new_chipset_motion() {
  item_.hide_all();
  co_await seconds(0.5f);
  item_.headline.parent()->show();
  co_await seconds(0.5f);
  item_.item_frame.show();
  co_await seconds(0.25f);
  item_.light.show();
  co_await seconds(0.5f);
  item_.name.show();
  item_.description.show();
  co_await seconds(0.5f);
  item_.close.show();
}

// The button appears about 1.7 seconds in, after the frame with the picture.
Routine Notices::new_content_motion() {
  content_.hide_all();
  co_await next_frame();
  content_.light.show();
  content_.headline.parent()->show();
  content_.title.show();
  co_await seconds(0.3f);
  content_.text.show();
  co_await seconds(0.7f);
  content_.frame.show();
  co_await seconds(0.7f);
  content_.close.show();
}

void Notices::sound_play_anim(int m_target) {
  if (m_target == 0) game_.play(Clip::orbital_bomb_falling_01);
  if (m_target == 1) game_.play(Clip::orbital_bomb_explosion);
}

// Brings the main panel back, so it must run before a following notice is announced. The other way
// round, the main panel would be shown again while that notice is open.
void Notices::dismiss(Widget& panel) {
  game_.play(Clip::ui_click);
  panel.hide();
  lobby_.mainPanel().show();
}

void Notices::hide_new_chapter() {
  // Cleared before show_first, which would otherwise open the same chapter again.
  due_.new_chapter = kNone;
  dismiss(chapter_.root);
  show_first();
}

// Closes chipset, drone and pet notices alike, and so can run twice in a chain. With a chipset, a
// drone and content all due, the chipset's close opens the drone, and the drone's close finds its
// marker cleared and opens the content.
void Notices::hide_new_chipset() {
  dismiss(item_.root);
  if (lobby_.prompts().begin_novice_quests()) {
    lobby_.novice_quest().refreshNoviceQeust();
    lobby_.epic_quest().refreshEpicQeust();
  }
  // The exchange uses the flag up even if a review was already given, so a later chipset notice
  // does not trigger this step.
  if (std::exchange(review_timing, false) && !game_.save().did_review) {
    lobby_.settings().config_reviewBtn();
  }

  if (due_.new_drone >= 0) {
    show_new_companion();
  } else if (due_.new_content >= 0) {
    show_new_content_panel();
  }
}

void Notices::hide_new_content() {
  due_.new_content = kNone;
  dismiss(content_.root);
  // Reached with a drone still due when content was announced without a chipset before it. Closing
  // the drone then ends the chain, as the content marker is already cleared.
  if (due_.new_drone >= 0) show_new_companion();
}

}  // namespace dz
