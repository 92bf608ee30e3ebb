/*
 * Builds the lobby's frame and switches between its pages. The pages start as bare layers that
 * other classes reach through `page`. `bot_btn_event` handles a switch in a fixed order: the
 * chapter gate, the highlight, the visible page, and then the refresh by the class that owns the
 * content.
 */
#include "lobby/main_panel.h"

#include "lobby/chapter_panel.h"
#include "lobby/equipment/equipment.h"
#include "lobby/equipment/lab.h"
#include "lobby/settings_panel.h"
#include "lobby/shop/shop_manager.h"
#include "presentation/skin.h"
#include "texts/common.h"
#include "texts/lobby.h"

namespace dz {
namespace {

constexpr float kBottomBarHeight = 128;
constexpr int kHChipsetsChapter = 27;
constexpr int kPetsChapter = 17;

// Indexed by tab number, so the order must match `Tab`.
constexpr std::array<const char*, Tab::kCount> kPageNames{"shop_panel",     "lab_panel",   "chapter_panel",
                                                          "chipset_panel",  "drone_panel", "config_panel",
                                                          "hchipset_panel", "pet_panel"};

std::array<Widget*, Tab::kCount> build_pages(Widget& root) {
  // The padding leaves out the height of both bars, so that a page fills only the space between
  // them.
  Box& area = skin::stack(skin::stack(root).fill().pad(0, TopBar::kHeight, 0, kBottomBarHeight)).fill();
  std::array<Widget*, Tab::kCount> pages{};
  for (int tab = 0; tab < Tab::kCount; ++tab) pages[tab] = &skin::layer(area, kPageNames[tab]).enters(Entrance::fade);
  return pages;
}

// Two pages have no button in the bar and light the one they belong to. The settings keep their
// own number, which is past the last button, so nothing is lit for them.
int button_of(int tab) {
  if (tab == Tab::kHChipsets) return Tab::kChipsets;
  return tab == Tab::kPets ? Tab::kDrones : tab;
}

}  // namespace

MainPanel::MainPanel(TalvornManager& lobby)
    : lobby_(lobby),
      ui_bg_effect_obj_(skin::backdrop(lobby.game.layers.lobby).hidden()),
      root_(skin::layer(lobby.game.layers.lobby, "mainPanel")),
      main_panel_trs_(build_pages(root_)),
      top_bar_(root_, lobby) {
  build_bottom_bar();
}

void MainPanel::build_bottom_bar() {
  static constexpr struct {
    const char* icon;
    TextId caption;
  } kButtons[kBottomButtons] = {{"icon_shop", Text::nav_shop},
                                {"icon_lab", Text::nav_lab},
                                {"icon_battle", Text::nav_battle},
                                {"icon_chipset", Text::nav_chipsets},
                                {"icon_drone", Text::nav_drones}};

  Box& bar = skin::row(root_, 0).at(kBottom).fill_x().height(kBottomBarHeight);
  skin::image(bar, "lobby_bottom_bar").size(2400, 300).at(kTop, {0, 2});
  for (int tab = 0; tab < kBottomButtons; ++tab) {
    Button& button = skin::hotspot(bar, skin::control("bot_btn_event", tab), [this, tab] { bot_btn_event(tab); });
    button.size(144, kBottomBarHeight);
    highlights_[tab] = &skin::image(button, "lobby_tab").at(kBottom, {0, 2}).enters(Entrance::pop).hidden();
    skin::image(button, kButtons[tab].icon, 78).at(kTop, {0, -12});
    skin::number(button, kButtons[tab].caption).font_size(22).width(128).at(kBottom, {0, 12});
  }
}

void MainPanel::set_shown(bool shown) {
  ui_bg_effect_obj_.set_active(shown);
  root_.set_active(shown);
}

// Tabs without a gate need chapter 0. With chapter 20 as the latest opened, the pets pass at 17,
// while `kHChipsets` is refused with an alert that names 27.
bool MainPanel::pass_gate(int tab) {
  const int needed = tab == Tab::kHChipsets ? kHChipsetsChapter : tab == Tab::kPets ? kPetsChapter : 0;
  if (lobby_.game.data.get_latest_opened_chapter() >= needed) return true;
  lobby_.show_alert(lobby_.game.text(Text::unlocks_after_chapter, needed));
  return false;
}

void MainPanel::bot_btn_event(int m_target) {
  // Comes before any change, so a refused tab leaves the current page and its highlight alone.
  if (!pass_gate(m_target)) return;
  for (int tab = 0; tab < kBottomButtons; ++tab) highlights_[tab]->set_active(tab == button_of(m_target));
  for (int tab = 0; tab < Tab::kCount; ++tab) main_panel_trs_[tab]->set_active(tab == m_target);

  switch (m_target) {
    case Tab::kShop:
      lobby_.shop().refresh_shop();
      break;
    case Tab::kLab:
      lobby_.lab().lab_tab_event(0);
      break;
    case Tab::kChapters:
      lobby_.chapters().refresh_chapter_panel();
      break;
    case Tab::kSettings:
      lobby_.settings().refresh_config_panel();
      // Opening the settings also starts a save to the server.
      lobby_.save_data_server();
      break;
    // Chipsets, drones and the two pages reached from them are all left to the equipment, which
    // gets the tab number.
    default:
      lobby_.equipment().open_tab(m_target);
  }
  // The lab's own tab has clicked already.
  if (m_target != Tab::kLab) lobby_.game.play(Clip::ui_click);
  // Runs on each switch that passes the gate, so a note left open in the lab is gone on return.
  lobby_.lab().hide_stat_inform();
}

}  // namespace dz
