// Shows the widget kit, text in three scripts, rigs and particles: in a window, or with --shot as pictures.

#include <CLI/CLI.hpp>
#include <chrono>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/render/display.h"
#include "engine/render/particles.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/inspect.h"
#include "presentation/skin.h"

namespace dz {
namespace {

void build_kit(Widget& page) {
  Box& wallet = skin::row(page);
  for (const auto& [icon, amount] :
       {std::pair{"icon_battery", "28/30"}, {"icon_ruby", "1,250"}, {"icon_datachip", "48.2K"}}) {
    skin::chip(wallet, icon, amount).root->grow();
  }
  Box& buttons = skin::grid(page, 3);
  skin::dot(skin::primary(buttons, "play", "Play")).show();
  skin::secondary(buttons, "equip", "Equip");
  skin::quiet_button(buttons, "later", "Later");
  skin::danger(buttons, "give_up", "Give up");
  skin::price_button(buttons, "upgrade", "Upgrade", "icon_ruby", {}, skin::Tone::good).set("120");
  skin::primary(buttons, "claim", "Claim").interactable = false;

  Box& signs = skin::row(page, 8);
  for (const char* sign : {"ui_pause", "ui_fast_forward", "ui_info", "ui_refresh"}) {
    skin::icon_button(signs, sign, sign);
  }
  skin::shortcut(signs, "shop", "icon_shop", "Shop");

  skin::section(page, "Equipment");
  Box& items = skin::inset(page).as_grid(5, 4);
  for (const auto& [kind, prefix] : {std::pair{skin::Frame::chipset, "chipset_"},
                                     {skin::Frame::hchipset, "chipset_1"},
                                     {skin::Frame::drone, "drone_icon_"},
                                     {skin::Frame::pet, "pet_icon_"}}) {
    // One cell for each grade of each kind, from 0 up to kTopGrade. The grade completes the sprite
    // name, so the second kind, whose prefix ends in 1, starts at chipset_10.
    for (int grade = 0; grade <= skin::kTopGrade; ++grade) {
      const skin::Item item = skin::item(items, 116);
      item.set(kind, grade, prefix + std::to_string(grade));
      // Only the first kind goes on to the note, and its grades 0 and 1 also show the lock and the
      // selection mark.
      if (kind != skin::Frame::chipset) continue;
      item.note->set_text("Lv.12");
      if (grade == 0) skin::lock(*item.root).root->show();
      if (grade == 1) skin::selection(*item.root).show();
    }
  }
  skin::gauge(page).set(0.64f, "Lv07");
}

void build_texts(Widget& page) {
  skin::ribbon(page, "Field notes");
  // Three paragraphs: adjacent literals with no comma between them join into one string. They take
  // colour markup through Latin, Japanese and right-to-left Arabic text.
  for (const char* paragraph :
       {"Dazevez is a small robot with <color=orange>more courage than armour</color>, stranded on a hostile world "
        "with a <b>dry</b> assistant for company. Damage <color=green><size=34>+25%</size></color>.",
        "Dazevezは、装甲よりも<color=orange>勇気</color>が自慢の小さなロボット。皮肉屋のアシスタントと一緒に、"
        "危険な惑星に取り残されてしまった。ダメージ<color=green>+25%</color>。",
        "هذا Dazevez، روبوت صغير <color=orange>شجاعته أكبر من درعه</color>، تقطعت به السبل في عالم معادٍ ولا يرافقه سوى "
        "مساعد "
        "ساخر. يزداد الضرر بمقدار <color=green>25</color> نقطة."}) {
    skin::body(skin::card(page), paragraph).leading();
  }
  skin::bubble(page).type("Try not to dent anything important.");
  Box& prizes = skin::row(page).pad(0, 24);
  skin::claimed(*skin::reward(prizes, "icon_ruby", "X20").root).show();
  skin::tag(*skin::reward(prizes, "icon_datachip", "X1,500").root, "NEW").at(kTopLeft, {-8, 10});
  Box& relic = skin::stack(prizes).pad(24, 0);
  skin::rays(relic, 340);
  skin::item(relic).set(skin::Frame::artifact, 0, "icon_trophy");
  skin::sparkles(relic, {200, 160});
  skin::hand(skin::secondary(prizes, "open", "Open"));
  Box& meters = skin::row(page, 24);
  skin::pips(meters, 5, 28).set(3);
  skin::image(meters, "ui_disc", 64).tinted(skin::kAccent).sweep(Image::Sweep::radial).fill_amount = 0.7f;
  skin::image(meters, "ui_star").fill_amount = 0.5f;
}

// The controller is a function static, so the reference stays good for each Animator built on it,
// and the whole crowd shares it. Each track ends on the value it starts with, which lets the loop
// close without a jump, and the two legs swing in opposite directions.
const AnimatorController& walk() {
  static const AnimatorController controller{
      .states = {{.name = "walk",
                  .length = 0.5f,
                  .loop = true,
                  .tracks = {{"body", Track::y, {{0, 0}, {0.5f, 0.07f}, {1, 0}}},
                             {"leg_a", Track::rotation, {{0, -18}, {0.5f, 18}, {1, -18}}},
                             {"leg_b", Track::rotation, {{0, 18}, {0.5f, -18}, {1, 18}}},
                             {"wing_b", Track::rotation, {{0, 25}, {0.5f, -25}, {1, 25}}}}}}};
  return controller;
}

void build_crowd(Widget& page) {
  Box& field = skin::stack(page).grow().background("ui_inset").clips();
  Node& stage = skin::stage(field);
  Random& looks = page.scene().looks();
  for (int index = 0; index < 54; ++index) {
    Node& actor = stage.add_child();
    // Six columns by nine rows around the middle of the stage: index 0 lands near (-4.125, 6.6)
    // and index 53 near (4.125, -6.6). index / 6 is a whole-number division, which keeps a row
    // level, and the last term moves each actor a little off the grid in a random direction.
    actor.set_position(Vec2{index % 6 - 2.5f, 4 - index / 6} * 1.65f + direction(looks.real(0, 360)) * 0.15f);
    add_rig(actor, page.scene().art().sprite("monster_", index));
    actor.add<Animator>(walk()).speed = looks.real(0.7f, 1.3f);
  }
  stage.add<Particles>(
      ParticleStyle{.sprite = "fx_spark", .count = 60, .loop = true, .speed = {3, 8}, .color = skin::kGold});
  skin::joystick(field);
  FloatingText& numbers = stage.add_child().add<FloatingText>();
  // The callback runs long after this function has returned. Its references stay good because
  // `numbers` and `looks` belong to the scene and not to this call.
  numbers.invoke_repeating(0, 0.06f, [&numbers, &looks] {
    numbers.show(static_cast<FloatingStyle>(looks.integer(0, 7)), {looks.real(-4, 4), looks.real(-6, 6)},
                 looks.integer(5, 2000));
  });
}

skin::Popup build_popup(Widget& parent) {
  const skin::Popup popup = skin::popup(parent, "popup", "Achievements");
  skin::quiet(*popup.body, "Small victories, paid in rubies.");
  for (int index = 0; index < 8; ++index) {
    Box& line = skin::card(*popup.body).as_row(16);
    skin::reward(line, "icon_ruby", "X20", 100);
    Box& middle = skin::column(line, 8).grow();
    skin::heading(middle, index % 2 ? "Clear chapters" : "Defeat a great many monsters").font_size(26).leading();
    // Progress falls from 8/8 in the first row to 1/8 in the last, and only the full row can be
    // claimed. Without the cast the division would be between whole numbers and give 0 for 7/8.
    skin::gauge(middle, skin::kGood).set(static_cast<float>(8 - index) / 8, std::to_string(8 - index) + "/8");
    skin::primary(line, skin::control("claim", index), "Claim").interactable = index == 0;
  }
  // The handler keeps its own copy of `popup`, because the local one is gone by the time the
  // button is tapped.
  skin::quiet_button(*popup.footer, "later", "Later", [popup] { popup.hide(); }).grow();
  skin::price_button(*popup.footer, "refresh", {}, "icon_ruby", {}, skin::Tone::secondary).set("50");
  return popup;
}

// Three pages and a popup on one scene, drawn to a display that must outlive it. play() runs them
// live until the window or the page is closed, and shoot() writes a picture of each. The tap
// handlers hold `this`, so a Gallery must not be moved or copied.
class Gallery {
 public:
  // The order is that of the build functions in the constructor, with the popup last: open() takes
  // an index one past the built pages as the popup.
  static constexpr const char* kPages[] = {"Kit", "Text", "Crowd", "Popup"};

  explicit Gallery(Display& display) : display_(display) {
    const skin::Popup page = skin::page(ui_, "gallery", "Gallery");
    page.close->on_tap = [this] { done_ = true; };
    page.show();
    for (const auto build : {build_kit, build_texts, build_crowd}) {
      build(*pages_.emplace_back(&skin::column(*page.body, 14).grow()));
    }
    tabs_ = skin::tabs(*page.footer, "tab", {std::begin(kPages), std::end(kPages)}, [this](int index) { open(index); });
    tabs_.root->grow();
    popup_ = build_popup(ui_);
    open(0);
  }

  void play() {
    for (auto last = std::chrono::steady_clock::now(); !done_ && !display_.poll(scene_.input()).quit;) {
      const auto now = std::chrono::steady_clock::now();
      scene_.screen().size = display_.size();
      // std::exchange hands back the time of the previous pass while storing the new one, so
      // step() gets the seconds between the two.
      scene_.step(std::chrono::duration<float>(now - std::exchange(last, now)).count(), [this] { draw(); });
      display_.present();
    }
  }

  /// Whether no text was clipped.
  bool shoot(const std::string& folder) {
    scene_.screen().size = display_.size();
    bool sound = true;
    for (int index = 0; index < count_of(kPages); ++index) {
      open(index);
      // Runs 1.5 seconds of scene time in fixed steps, so that a page is pictured in motion and
      // not at its first frame.
      for (int frame = 0; frame < 90; ++frame) scene_.step(1 / 60.f);
      draw();
      display_.save_png(folder + "/" + kPages[index] + ".png");
      for (const std::string& text : inspect::clipped(ui_)) {
        log_error("clipped: " + text);
        sound = false;
      }
    }
    return sound;
  }

 private:
  void open(int index) {
    // The popup opens over the page already there, as this returns before the tabs and pages
    // change. In shoot() that page is the crowd, opened just before.
    if (index == count_of(pages_)) return popup_.show();
    tabs_.select(index);
    for (int page = 0; page < count_of(pages_); ++page) pages_[page]->set_active(page == index);
  }

  void draw() {
    display_.canvas().begin(display_.size(), skin::kInk, scene_.time().real_now);
    ui_.render(display_.canvas());
    display_.canvas().end();
  }

  Display& display_;
  // Must come before scene_, which takes its address and is destroyed first. ui_ is made inside
  // scene_, so it follows in turn.
  Art art_{find_assets()};
  Scene scene_{1, &art_};
  Ui& ui_ = scene_.root().add_child("ui").add<Ui>();
  std::vector<Box*> pages_;
  skin::Tabs tabs_;
  skin::Popup popup_;
  bool done_ = false;
};

}  // namespace
}  // namespace dz

int main(int argc, char** argv) try {
  std::string folder;
  std::pair<int, int> size{720, 1280};
  CLI::App options("Shows the widget kit.");
  options.add_option("--shot", folder, "Write each page as a PNG into this folder")->check(CLI::ExistingDirectory);
  options.add_option("--size", size, "The size of those pictures, as WxH")->delimiter('x');
  CLI11_PARSE(options, argc, argv);

  // The temporary display lasts to the end of the full expression, so it outlives the Gallery that
  // refers to it.
  if (!folder.empty()) return dz::Gallery(*dz::Display::offscreen({size.first, size.second})).shoot(folder) ? 0 : 1;
  dz::Gallery(*dz::Display::window("Gallery", dz::Ui::kDesignSize)).play();
} catch (const std::exception& error) {
  dz::log_error(error.what());
  return 1;
}
