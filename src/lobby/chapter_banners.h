#pragma once

#include <array>

#include "presentation/skin.h"

namespace dz {

struct Context;
class TalvornManager;

/// The widths of the chapter page's shortcuts: those of its corners, its side modes and its top row. Captions are
/// as wide as their shortcut and take up to two lines of any script at full size.
inline constexpr float kCornerBannerWidth = 104, kModeBannerWidth = 112, kTopBannerWidth = 132;

/// A picture over a caption, as high as all the chapter page's shortcuts.
Button& banner_button(Widget& parent, std::string name, std::string_view sprite, const Caption& caption,
                      skin::Action action, float width = kCornerBannerWidth);

/// The shortcuts of the chapter page, most of which appear as the player gets further.
class ChapterBanners {
 public:
  /// The three places are rows; the side modes are shared between the last two.
  ChapterBanners(TalvornManager& lobby, Widget& shortcuts, Widget& left_modes, Widget& right_modes);

  void refresh();
  /// `version` is the body that can be built next, or `kNone`.
  void refresh_new_body(int version);
  void show_community() { discord_banner_->show(); }

 private:
  struct ModeBanner {
    Button* button;
    int from_chapter;
  };

  void build_farhollow_popup();
  void refresh_growth_fund(int latest_chapter);
  void show_farhollow_popup();
  void farhollow_btn_event();

  TalvornManager& lobby_;
  Context& game_;
  Button* growth_fund_banner_;
  Image* growth_fund_dot_;
  Button* new_dazevez_available_btn_;
  Button* farhollow_btn_obj_;
  Button* discord_banner_;
  std::array<ModeBanner, 4> modes_;
  skin::Popup farhollow_popup_panel_;
  Label* farhollow_rubies_;
};

}  // namespace dz
