/*
 * Takes the items chosen on a page, turns them into materials in the save and plays back the
 * results one by one. `extract` starts a coroutine that, for a signed-in user, first waits for
 * network time; `take_chosen` then changes the save and queues the yields in
 * `willshow_extract_list`. `next` takes one result off that queue at a time and, once it is empty,
 * returns to the page. The save is therefore already changed before the first dissolve is seen.
 */
#include "lobby/equipment/extraction.h"

#include "lobby/accounts.h"
#include "lobby/equipment/item_kinds.h"
#include "lobby/equipment/item_page.h"
#include "lobby/rewards.h"
#include "services/services.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr float kStep = 0.01f;
constexpr int kMostNetworkWaits = 300;
constexpr int kMostFadeSteps = 1000;

}  // namespace

Extraction::Extraction(Node& node, TalvornManager& lobby, ItemPage& page, ItemKind kind)
    : Component(node),
      lobby_(lobby),
      game_(lobby.game),
      page_(page),
      kind_(kind),
      root_(skin::overlay(game_.layers.lobby, traits(kind).result_panel, 0.97f)) {
  skin::ribbon(root_, traits(kind).info_title);
  Box& stage = skin::stack(root_).size(600, 480);
  skin::glow(stage, 640, skin::kViolet.with_alpha(0.5f));
  tile_ = item_tile(stage, 260);
  stars_ = &skin::column(stage, 8).enters(Entrance::pop);
  skin::rays(*stars_, 680, skin::kAccent.with_alpha(0.6f));
  effect_ = Flourish(stage, 1.8f);
  texts_ = &skin::column(root_, 4).keep_space().enters(Entrance::rise);
  if (yields_germanium(kind)) add_yield("icon_germanium", Text::germanium_name);
  if (yields_carbon(kind)) add_yield("icon_carbon", Text::carbon_name);
  skin::spacer(root_, 20);
  next_ = &skin::primary(root_, traits(kind).named("next_{1}"), Text::proceed, [this] { next(); })
               .width(360)
               .keep_space()
               .enters(Entrance::pop);
}

void Extraction::add_yield(std::string_view sprite, TextId name) {
  // The reference stays valid only until `yields_` grows again, so the row is filled before
  // another yield is added.
  Yield& yield = yields_.emplace_back(Yield{name, {}, &skin::title(*texts_)});
  Box& row = skin::row(*stars_, 4);
  // The rows share one material by address, so a single fade value drives the stars of both
  // yields.
  row.node().material = &star_material_;
  for (int i = 0; i < kMostYield; ++i) yield.stars.push_back(&skin::image(row, sprite, 170));
}

void Extraction::extract() {
  if (!page_.placed_forge.empty() && !running(waiting_)) waiting_ = run(extract_co());
}

Routine Extraction::extract_co() {
  if (game_.services.firebase.current_user()) {
    ServerTime& clock = game_.services.server_time;
    clock.GetNetworkTime();
    for (int waits = 0; clock.offlineFlag; ++waits) {
      lobby_.accounts().show_loading_cloud_panel(true);
      co_await seconds(kStep);
      // Tested after the sleep with a count from 0, so the wait gives up after 301 sleeps of 0.01
      // s, nominally 3 seconds. `placed_forge` is still untouched then, and the player keeps the
      // choice.
      if (waits >= kMostNetworkWaits) {
        lobby_.accounts().show_loading_cloud_panel(false);
        lobby_.show_alert(game_.text(Text::need_network));
        co_return;
      }
    }
    lobby_.accounts().show_loading_cloud_panel(false);
  }
  take_chosen();
}

void Extraction::take_chosen() {
  // Empties the page's choice at once, so a refused extraction clears it as well.
  const std::vector<int> chosen = std::exchange(page_.placed_forge, {});
  willshow_extract_list.clear();
  // The record may have changed since they were chosen.
  if (!can_extract(game_.save(), kind_, chosen)) {
    page_.refresh();
    return lobby_.show_alert(game_.text(Text::upgrade_lacks_copies));
  }
  for (int id : chosen) {
    // The returned amount becomes the number of stars and the figure in the text.
    willshow_extract_list.push_back({id, extract_item(game_.save(), {kind_, id}, game_.data.get_gacha_num2())});
    lobby_.save_data_server();
    if (kind_ == ItemKind::drone) game_.services.events.factory_dissemble(id);
  }
  next();
}

void Extraction::next() {
  // Next or Back can arrive in the middle of a dissolve. Left running, the old motion would go on
  // writing the shared materials and showing controls for the new result.
  stop(motion_);
  if (willshow_extract_list.empty()) {
    root_.hide();
    page_.refresh();
    lobby_.rewards().check_reward_getable_alert();
    return;
  }
  show_extract_panel(willshow_extract_list.front());
  willshow_extract_list.erase(willshow_extract_list.begin());
}

void Extraction::show_extract_panel(IdAmount m_target) {
  effect_.stop();
  root_.show();
  show_item(tile_, game_.data, {kind_, m_target.id});
  tile_.root->node().material = tile_.frame->node().material = &icon_material_;
  for (const Yield& yield : yields_) {
    // An amount of 2 lights stars 0 and 1 and hides the rest. An amount above `kMostYield` lights
    // the whole row, while the text still gives the true number.
    for (int i = 0; i < kMostYield; ++i) yield.stars[i]->set_active(i < m_target.amount);
    yield.text->set_text(format("{0} X {1}", game_.text(yield.name), m_target.amount));
  }
  motion_ = run(show_extract_motion());
}

Routine Extraction::show_extract_motion() {
  const bool drone = kind_ == ItemKind::drone;
  // Clears whatever an interrupted motion left in the materials.
  icon_material_ = {};
  star_material_.add_color_fade = 1;
  tile_.root->show();
  tile_.root->punch();
  stars_->hide();
  texts_->hide();
  next_->hide();
  co_await seconds(0.27f);
  co_await next_frame();

  if (drone) game_.play(Clip::carbon_extract);
  // The two values cross: when `whole` has fallen to 0.75, the added colour has risen to 0.25.
  co_await fade(1, [this, drone](float whole) {
    (drone ? icon_material_.full_glow_dissolve_fade : icon_material_.full_distortion_fade) = whole;
    icon_material_.add_color_fade = 1 - whole;
  });
  tile_.root->hide();
  stars_->show();
  effect_.play(skin::kAccent);
  if (!drone) game_.play(Clip::germanium_extract);
  co_await fade(2, [this](float glow) { star_material_.add_color_fade = glow; });

  texts_->show();
  co_await seconds(0.25f);
  next_->show();
}

// The first value passed is already one step below 1. With rate 2 and a `dt` of 0.02 the value
// drops 0.04 a step and reaches 0 after about 25 steps; the clamp makes the last one exactly 0. If
// `dt` stays 0, the step limit ends the loop.
Routine Extraction::fade(float rate, std::function<void(float)> set) {
  float value = 1;
  for (int step = 0; value > 0 && step < kMostFadeSteps; ++step) {
    value = std::max(value - rate * scene().time().dt, 0.f);
    set(value);
    co_await seconds(kStep);
  }
}

}  // namespace dz
