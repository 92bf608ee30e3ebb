/*
 * Builds the chapter page's shortcuts once, in the constructor, and afterwards only shows, hides
 * or relabels them. `refresh` goes by the latest opened chapter and the claim flags of the save.
 * The new body's shortcut has its own refresh because its version comes from the caller, and the
 * community one stays hidden until `show_community`. The growth fund shortcut has no action until
 * `refresh` finds a track to show and binds it.
 */
#include "lobby/chapter_banners.h"

#include "lobby/boss_challenge.h"
#include "lobby/equipment/lab.h"
#include "lobby/rewards.h"
#include "lobby/settings_panel.h"
#include "lobby/shop/shop_manager.h"
#include "lobby/side_modes.h"
#include "lobby/talvorn_manager.h"
#include "platform/platform.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

constexpr int kNewBodyChapter = 6;
constexpr int kHardwareLabTab = 1;
constexpr int kFarhollowChapter = 4;
constexpr int kFarhollowRubies = 1000;

// Holds references to the rules and the save, so a track is made afresh for each refresh and must
// not be kept longer than they live.
struct GrowthTrack {
  int after_chapter;
  const std::vector<AchieveRewardData>& steps;
  const std::array<bool, 10>& claimed;
  const char* suffix;

  /// Whether a step that needs no more than `chapter` is unclaimed.
  bool unclaimed_up_to(int chapter) const {
    // The shorter of the two lists bounds the loop, so neither is read past its end when the rules
    // have more or fewer steps than there are flags.
    for (size_t i = 0; i < std::min(steps.size(), claimed.size()); ++i) {
      if (!claimed[i] && steps[i].target_value <= chapter) return true;
    }
    return false;
  }
};

}  // namespace

Button& banner_button(Widget& parent, std::string name, std::string_view sprite, const Caption& caption,
                      skin::Action action, float width) {
  Button& button = skin::hotspot(parent, std::move(name), std::move(action)).size(width, 124);
  skin::image(button, "lobby_badge").at(kTop);
  button.icon = &skin::image(button, sprite, 70).at(kTop, {0, -8});
  button.label = &skin::number(button, caption).font_size(20).wrap().size(width, 52).at(kBottom, {0, -4});
  return button;
}

ChapterBanners::ChapterBanners(TalvornManager& lobby, Widget& shortcuts, Widget& left_modes, Widget& right_modes)
    : lobby_(lobby), game_(lobby.game) {
  Button& rewards = banner_button(
      shortcuts, "show_reward_panel", "icon_rewards", Text::banner_rewards,
      [&lobby] { lobby.rewards().show_reward_panel(); }, kTopBannerWidth);
  lobby.rewards().bind_reward_dot(skin::dot(rewards).node());
  // Name and action are left empty here, since both depend on the track that refresh_growth_fund
  // picks.
  growth_fund_banner_ = &banner_button(shortcuts, {}, "icon_growth", Text::growth_fund, {}, kTopBannerWidth);
  growth_fund_dot_ = &skin::dot(*growth_fund_banner_);
  skin::spacer(shortcuts);
  new_dazevez_available_btn_ = &banner_button(
      shortcuts, "new_dazevez_available_btn", "icon_hardware", Text::banner_new_body,
      [&lobby] {
        lobby.bot_btn_event(Tab::kLab);
        lobby.lab().lab_tab_event(kHardwareLabTab);
      },
      kTopBannerWidth);
  new_dazevez_available_btn_->icon->size(92).at(kTop, {0, 6});
  farhollow_btn_obj_ = &banner_button(
      shortcuts, "show_farhollow_popup", "icon_gift", Text::farhollow_banner, [this] { show_farhollow_popup(); },
      kTopBannerWidth);
  discord_banner_ = &banner_button(
      shortcuts, "discord_btn", "icon_chat", Text::banner_community, [&lobby] { lobby.settings().discord_btn(); },
      kTopBannerWidth);
  discord_banner_->hide();

  // The number with each button is the latest opened chapter from which it shows: at 13 the first
  // two are there, at 22 the first three.
  modes_ = {{
      {&banner_button(
           left_modes, "show_daily_gem_mine", "icon_gemmine", Text::banner_gem_mine,
           [&lobby] { lobby.side_modes().show_daily_gem_mine(); }, kModeBannerWidth),
       8},
      {&banner_button(
           right_modes, "show_boss_chalenge", "icon_challenge", Text::banner_challenge,
           [&lobby] { lobby.show_boss_chalenge(); }, kModeBannerWidth),
       13},
      {&banner_button(
           left_modes, "show_survival_panel", "icon_survival", Text::banner_survival,
           [&lobby] { lobby.side_modes().show_survival_panel(); }, kModeBannerWidth),
       22},
      {&banner_button(
           right_modes, "show_farming_dungeon_panel", "icon_farming", Text::banner_farming,
           [&lobby] { lobby.side_modes().show_farming_dungeon_panel(); }, kModeBannerWidth),
       24},
  }};
  build_farhollow_popup();
}

void ChapterBanners::build_farhollow_popup() {
  const skin::Popup& popup = farhollow_popup_panel_ =
      skin::popup(game_.layers.lobby, "farhollow_popup_panel", Text::farhollow_banner, 600);
  Box& picture = skin::stack(*popup.body).height(230);
  skin::glow(picture, 300, skin::kGold);
  skin::image(picture, "pack_ruby", 230);
  farhollow_rubies_ = skin::title(*popup.body).tinted(skin::kGold).ptr();
  skin::body(*popup.body, Text::farhollow_offer);
  skin::primary(*popup.footer, "farhollow_btn_event", Text::farhollow_visit, [this] { farhollow_btn_event(); }).grow();
}

void ChapterBanners::refresh() {
  const int latest = game_.data.get_latest_opened_chapter();
  refresh_growth_fund(latest);
  for (const ModeBanner& mode : modes_) mode.button->set_active(latest >= mode.from_chapter);
  // Goes away for good once the gift has been taken.
  farhollow_btn_obj_->set_active(latest >= kFarhollowChapter && !game_.save().did_farhollow);
}

void ChapterBanners::refresh_growth_fund(int latest_chapter) {
  const GameInform& rules = game_.rules();
  const PlayerData& save = game_.save();
  const GrowthTrack tracks[] = {{1, rules.growth_fund_data, save.growth_fund_get_flag, ""},
                                {20, rules.growth2_fund_data, save.growth2_fund_get_flag, "<color=green> 2</color>"},
                                {30, rules.growth3_fund_data, save.growth3_fund_get_flag, "<color=green> 3</color>"}};
  // The first track that has begun and has any step unclaimed wins, so a later track waits until
  // the earlier ones are fully claimed. The limit of max() counts steps that are still out of
  // reach too. With chapter 25 opened and the first track all claimed, the second is shown, as 25
  // > 20; the third would need 31.
  const auto shown = std::ranges::find_if(tracks, [&](const GrowthTrack& track) {
    return latest_chapter > track.after_chapter && track.unclaimed_up_to(std::numeric_limits<int>::max());
  });
  growth_fund_banner_->set_active(shown != std::end(tracks));
  // Nothing past this point may run without a track, as `shown` would then point past the array.
  if (shown == std::end(tracks)) return;

  // The place in the array, 0 to 2, is the number the shop's panel is opened with. The action
  // captures this copy because `tracks` is gone when the button is tapped.
  const int track = static_cast<int>(shown - tracks);
  growth_fund_banner_->control = skin::control("show_growth_fund_panel", track);
  growth_fund_banner_->on_tap = [this, track] { lobby_.shop().show_growth_fund_panel(track); };
  growth_fund_banner_->label->set_text(game_.text(Text::growth_fund) + shown->suffix);
  // The dot is stricter than the shortcut: it needs an unclaimed step within the chapters already
  // opened. If the next step asks for chapter 30 and 25 is the latest, the shortcut shows without
  // a dot.
  growth_fund_dot_->set_active(shown->unclaimed_up_to(latest_chapter));
}

void ChapterBanners::refresh_new_body(int version) {
  // Any negative version means there is no body to offer. The version also picks the thumbnail, so
  // the sprite is set only when it is valid.
  const bool shown = version >= 0 && game_.data.get_latest_opened_chapter() >= kNewBodyChapter;
  new_dazevez_available_btn_->set_active(shown);
  if (shown) new_dazevez_available_btn_->icon->set_sprite("robot_thumb_", version);
}

void ChapterBanners::show_farhollow_popup() {
  farhollow_rubies_->set_text(game_.format("+{0:N0}", kFarhollowRubies));
  farhollow_popup_panel_.show();
}

void ChapterBanners::farhollow_btn_event() {
  farhollow_popup_panel_.hide();
  // Reads the old flag and sets it in one step, so a second tap pays nothing and opens no link.
  if (std::exchange(game_.save().did_farhollow, true)) return;
  lobby_.change_ruby(kFarhollowRubies);
  // The flag and the rubies are both in place before this save, and the save is requested before
  // the link can take the player out of the game.
  lobby_.save_data_server();
  Device& device = game_.platform.device;
  const Links& links = game_.platform.settings.links;
  // Platforms other than iOS get the Android link.
  device.open_url(device.platform() == PlatformKind::ios ? links.other_game_ios : links.other_game_android);
  // With the flag now set, this hides the shortcut that led here.
  refresh();
}

}  // namespace dz
