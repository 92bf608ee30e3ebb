/*
 * Builds claim cards for several panels and keeps them in step with one saved date. Every card
 * added is remembered in monthly_premiums and a refresh walks that list, so a claim made on one
 * panel shows on the others too. Whether today's rubies are gone is worked out by comparing the
 * saved date with the server clock, so no separate flag is kept.
 */
#include "lobby/modes/daily_bonus.h"

#include "lobby/calendar.h"
#include "lobby/talvorn_manager.h"
#include "services/services.h"
#include "texts/modes.h"

namespace dz {
namespace {

constexpr int kDailyRubies = 500;

}  // namespace

void DailyBonus::add_card(Widget& parent) {
  Box& root = skin::card(parent).as_row(14).pad(16, 14);
  skin::image(root, "pack_ruby", 104);
  Box& words = skin::column(root, 2).grow();
  Box& heading = skin::row(words, 8).gravity(kLeft);
  skin::tag(heading, Text::daily_bonus_tag, skin::kViolet);
  skin::heading(heading, Text::daily_bonus_title).font_size(26).leading().grow();
  skin::body(words, Text::daily_bonus_rubies).font_size(24).tinted(skin::kGold).leading();
  skin::quiet(words, Text::daily_bonus_runs).font_size(20).leading();

  Box& action = skin::stack(root).width(160);
  Button& claim = skin::button(action, skin::Tone::good, "get_monthly_premium_reward", Text::daily_bonus_claim,
                               [this] { get_monthly_premium_reward(); });
  skin::dot(claim.fill_x()).show();
  // The countdown lies in the same stack as the button, and a refresh activates one of the two and
  // deactivates the other.
  monthly_premiums.push_back({&root, &skin::quiet(action), &claim});
}

void DailyBonus::refresh_monthly_preimum() {
  const Context& game = lobby_.game;
  const ServerTime& clock = game.services.server_time;
  const bool claimed = is_today(game.save().got_reward_date_monthly_premium, clock.Now);
  const TimeSpan left = until_midnight(clock.Now);
  for (const Card& card : monthly_premiums) {
    card.root->set_active(!clock.offlineFlag);
    card.claim->set_active(!claimed);
    card.countdown->set_active(claimed);
    card.countdown->set_text(game.text(Text::daily_bonus_next, two_digits(left.hours()), two_digits(left.minutes()),
                                       two_digits(left.seconds())));
  }
}

void DailyBonus::get_monthly_premium_reward() {
  const Context& game = lobby_.game;
  const ServerTime& clock = game.services.server_time;
  std::string& claimed_at = game.save().got_reward_date_monthly_premium;
  if (clock.offlineFlag || is_today(claimed_at, clock.Now)) return;
  // Stamped before the refresh, which reads it back to swap the button for the countdown. A second
  // press on the same day then stops at the check above.
  claimed_at = clock.Now.text();
  lobby_.change_ruby(kDailyRubies);
  game.data.savePlayerData();
  refresh_monthly_preimum();
}

}  // namespace dz
