// Against real third-party servers, which tests/peers/run starts.

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/fake_backend.h"
#include "app/online_player.h"
#include "data/record_json.h"
#include "lobby/talvorn_manager.h"
#include "platform/http/url.h"
#include "services/credentials.h"
#include "texts/system.h"

namespace dz {
namespace {

// Sets up a run in which sign-in and the database go through real servers, while FakeBackend
// forwards database traffic and can inject faults. Tests build each OnlinePlayer from `settings`,
// so a test that needs another platform changes `settings` before it constructs the player.
class Peers : public testing::Test {
 protected:
  // If one of the three variables is missing, GTEST_SKIP leaves SetUp at once and the test body
  // does not run, so no test can touch a server that was not started.
  void SetUp() override {
    const char* provider = std::getenv("DAZEVEZ_OPENID_PROVIDER");
    const char* emulator = std::getenv("DAZEVEZ_AUTH_EMULATOR");
    const char* database = std::getenv("DAZEVEZ_DATABASE");
    if (!provider || !emulator || !database) GTEST_SKIP() << "run tests/peers/run";
    // The accounts come from the emulator, which the fake backend cannot check; the database has no rules.
    backend.trust_everyone();
    backend.forward_database(database);
    // Null at the root empties the database, so that no test sees the records of an earlier one.
    // It follows forward_database because the forwarded database is the one to be emptied.
    backend.set_node("", "null");
    settings.http.google.authorization_url = std::string(provider) + "/auth";
    settings.http.google.token_url = std::string(provider) + "/token";
    settings.http.identity_url = std::string(emulator) + "/identitytoolkit.googleapis.com";
    settings.http.secure_token_url = std::string(emulator) + "/securetoken.googleapis.com";
    settings.http.timeout_seconds = 20;
  }

  /// How a request ended, once it has.
  static Outcome outcome_of(OnlinePlayer& player, const std::function<void(Done)>& request) {
    // The callback fills `outcome` while await keeps the player running. If nothing arrives, the
    // expectation fails here and the returned error "no answer" makes a caller that expects an
    // empty error fail too.
    std::optional<Outcome> outcome;
    request([&](const Outcome& answer) { outcome = answer; });
    EXPECT_TRUE(player.await([&] { return outcome.has_value(); }));
    return outcome.value_or(Outcome{"no answer"});
  }

  /// Signs in with a new account of the provider, which keeps the device's copy.
  static std::string signed_in(OnlinePlayer& player, const std::string& login) {
    // The login hint picks the account, so two devices that pass the same login share one account.
    // An empty string means that nobody is signed in; callers assert on the id before they build
    // database paths from it.
    player.through_browser("google_login", "&login_hint=" + login);
    return player.user() ? player.user()->id : "";
  }

  /// Read alone, so that polling stays cheap however large the copy is.
  int cloud_rubies(const std::string& id) const {
    // The node comes back as JSON text, "null" when there is nothing there. That becomes -1, which
    // keeps a missing copy apart from a copy with 0 rubies.
    const std::string rubies = backend.node("users/" + id + "/ruby");
    return rubies == "null" ? -1 : std::stoi(rubies);
  }
  // Reads the database again each time await asks, and returns false if the number never turns up.
  // Tests give each write a new number, so a match shows that this very write has arrived.
  bool cloud_gets(OnlinePlayer& player, const std::string& id, int rubies) const {
    return player.await([&] { return cloud_rubies(id) == rubies; });
  }

  /// Signs in with a new account, whose history of this week's season 77 has these reward flags and what follows them.
  std::string with_season_history(OnlinePlayer& player, const std::string& login, const std::string& flags) {
    // The player must start with 0 rubies, since the wait below looks for exactly that number.
    // `flags` is pasted into the JSON unchanged, so it may carry more fields:
    // `[true,false,false],"clear_sec":[61,0,0]` fills two.
    const std::string id = signed_in(player, login);
    EXPECT_TRUE(!id.empty() && cloud_gets(player, id, 0));
    backend.set_node("season/77", R"({"season":77,"target":[1,2,19]})");
    backend.set_node("season_user/" + id, R"({"player_id":")" + id +
                                              R"(","seasonList":[{"season":77,"target":[1,2,19],"get_reward_flag":)" +
                                              flags + "}]}");
    return id;
  }

  /// Opens the boss challenge, and waits for the popup or an alert.
  static void open_boss_challenge(OnlinePlayer& player) {
    // Either ending stops the wait, and neither is a failure here. The caller has to check whether
    // it got the popup or the alert.
    player.game().lobby().show_boss_chalenge();
    EXPECT_TRUE(player.await([&] { return player.shows("boss_chalenge_popup") || player.alert().has_value(); }));
  }

  FakeBackend backend;
  // Initialised from `backend`, which therefore has to stay declared above it.
  Settings settings = backend.settings();
};

TEST_F(Peers, ASaveMovesBetweenTwoDevicesWhateverTheDatabaseLeavesOut) {
  OnlinePlayer first(settings, 111), second(settings, 222);
  first.save().chipset_plus[3] = 4;
  // A single changed array slot and a nested list with mixed flags give the comparison of the two
  // records something to lose on the way through the database.
  first.save().seasonList.push_back({.season = 3, .target = {1, 2, 3}, .get_reward_flag = {true, false, true}});
  const std::string id = signed_in(first, "mover");
  ASSERT_FALSE(id.empty());
  ASSERT_TRUE(cloud_gets(first, id, 111)) << "an account without a copy takes the device's";

  // The account already has a copy by now, so this sign-in must ask which side to keep instead of
  // uploading the 222 rubies of the second device.
  signed_in(second, "mover");
  ASSERT_TRUE(second.shows("server_load_confirm_panel"));
  second.tap("server_data_active");
  // Compares the whole records as text, so a field lost or altered in the database shows up even
  // though no line here names it.
  EXPECT_EQ(to_json_text(second.save()), to_json_text(first.save()));

  second.save().ruby = 333;
  second.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(second, id, 333));
}

TEST_F(Peers, WhatANewerVersionAddedToTheCopyOutlivesThisOnesWrites) {
  settings.platform = PlatformKind::ios;  // No version gate stops the game there.
  OnlinePlayer player(settings, 1);
  const std::string id = signed_in(player, "newer");
  ASSERT_TRUE(!id.empty() && cloud_gets(player, id, 1));
  // Replaces the whole copy with one that this device has not read, with two keys that the test
  // expects it to carry along without using them.
  backend.set_node("users/" + id, R"({"app_version":"9.0.0","ruby":40,"zz_later":[1,2,3],"zz_box":{"b":"x"}})");
  // The save finds a copy that differs from the one this device last wrote, so it must ask before
  // it writes. Taking the server's side loads the 40 rubies.
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.await([&] { return player.shows("server_load_confirm_panel"); }));
  player.tap("server_data_active");
  // One more than the planted 40, so that the wait below can only be satisfied by this device's
  // own write and not by the planted copy.
  player.save().ruby = 41;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(cloud_gets(player, id, 41));
  EXPECT_THAT(backend.node("users/" + id),
              testing::AllOf(testing::HasSubstr(R"("zz_box":{"b":"x"})"), testing::HasSubstr(R"("zz_later":[1,2,3])")));
}

TEST_F(Peers, ACopyFarLargerThanASaveIsReplacedByTheDevicesOwn) {
  OnlinePlayer first(settings, 1), second(settings, 3);
  const std::string id = signed_in(first, "huge");
  ASSERT_TRUE(!id.empty() && cloud_gets(first, id, 1));
  // A failed assertion in here leaves only the lambda, not the test. The 2 rubies match neither
  // device's later number, which makes a replacement visible.
  const auto make_huge = [&] {
    // Written in parts, since the database takes no single write of that size.
    backend.set_node("users/" + id, R"({"ruby":2})");
    for (int part = 0; part < 100; ++part) {
      backend.set_node("users/" + id + "/zz" + std::to_string(part), '"' + std::string(50 << 10, 'x') + '"');
    }
    // 100 parts of 50 << 10 characters make 5,120,000, which is above the limit checked here, 4 <<
    // 20 or 4,194,304.
    ASSERT_GT(backend.node("users/" + id).size(), 4u << 20);
  };
  const std::string replaced = first.context().text(Text::cloud_save_replaced);

  make_huge();
  first.save().ruby = 4;
  first.game().lobby().save_data_server();
  ASSERT_TRUE(first.await([&] { return first.alert().has_value(); }));
  EXPECT_EQ(first.alert(), replaced);
  // Reads once without waiting: the alert may appear only after the replacement has reached the
  // database.
  EXPECT_EQ(cloud_rubies(id), 4) << "told once it is true";
  EXPECT_NE(first.user(), nullptr);

  // The first round met the huge copy on a save; this one meets it on the sign-in of a device that
  // has never read the account.
  make_huge();
  signed_in(second, "huge");
  ASSERT_TRUE(second.await([&] { return second.alert().has_value(); }));
  EXPECT_EQ(second.alert(), replaced) << "rather than no answer";
  // The second device's own 3 rubies went up without a question, since there was no readable copy
  // to offer as a choice.
  EXPECT_EQ(cloud_rubies(id), 3);
  EXPECT_FALSE(second.shows("server_load_confirm_panel"));
  EXPECT_NE(second.user(), nullptr);
}

TEST_F(Peers, AFailedReadOfTheSeasonHistoryChangesNothing) {
  OnlinePlayer player(settings, 0);
  const std::string id = with_season_history(player, "seasoned", R"([true,false,false],"clear_sec":[61,0,0])");
  // Both nodes are captured before the fault is set, so that the later comparison covers the
  // history and the player's record in full.
  const std::string history = backend.node("season_user/" + id), record = backend.node("users/" + id);

  backend.inject(FakeBackend::Fault::server_error, "/db/season_user");
  open_boss_challenge(player);
  EXPECT_EQ(player.alert(), "cannot get season data!3");
  EXPECT_FALSE(player.shows("boss_chalenge_popup"));
  EXPECT_TRUE(player.save().seasonList.empty());
  player.tap("close");
  // Lets outstanding requests finish first; otherwise a write that was still under way would be
  // missed by the comparisons below.
  ASSERT_TRUE(player.settle());
  EXPECT_TRUE(backend.node("season_user/" + id) == history);
  EXPECT_TRUE(backend.node("users/" + id) == record);

  backend.inject(FakeBackend::Fault::none);
  // The same player tries again without signing in anew, so the failed read must not have left
  // anything behind that blocks the next one. Flag 0 is true in the stored history, hence reward 0
  // cannot be tapped.
  open_boss_challenge(player);
  ASSERT_TRUE(player.shows("boss_chalenge_popup"));
  EXPECT_FALSE(player.can_tap("get_bc_reward(0)")) << "what another device claimed stays claimed";
}

TEST_F(Peers, ASeasonWithAHoleIsMalformed) {
  backend.set_node("season/77", R"({"season":77,"target":{"1":4,"2":5}})");
  // The database turns an object with the keys 1 and 2 into an array and fills index 0 with null.
  // The assertion confirms that this server does so, since the rest of the test depends on it.
  ASSERT_EQ(backend.node("season/77"), R"({"season":77,"target":[null,4,5]})") << "as the hosted database answers";
  OnlinePlayer player(settings, 0);
  open_boss_challenge(player);
  EXPECT_EQ(player.alert(), "cannot get season data!3");
  EXPECT_FALSE(player.shows("boss_chalenge_popup"));
}

TEST_F(Peers, ASeasonHistoryWithAHoleIsMalformed) {
  OnlinePlayer player(settings, 0);
  // Index 0 is left out of the flags and comes back as null: `{"1":true,"2":true}` is read as
  // `[null,true,true]`. Taking that null for false would turn a damaged history into an unclaimed
  // reward.
  const std::string id = with_season_history(player, "holed", R"({"1":true,"2":true},"clear_sec":[61,62,63])");
  ASSERT_THAT(backend.node("season_user/" + id), testing::HasSubstr(R"("get_reward_flag":[null,true,true])"));
  open_boss_challenge(player);
  EXPECT_EQ(player.alert(), "cannot get season data!3");
  EXPECT_TRUE(player.save().seasonList.empty()) << "tier 0 would be claimable again";
}

TEST_F(Peers, AnOlderDeviceOffersTheChoiceRatherThanReplaceANewerCopy) {
  OnlinePlayer first(settings, 100), second(settings, 1);
  const std::string id = signed_in(first, "twice");
  ASSERT_TRUE(!id.empty() && cloud_gets(first, id, 100));
  // The second device takes the copy with 100 rubies. The first then writes 200, which leaves the
  // second with outdated knowledge of the copy.
  signed_in(second, "twice");
  second.tap("server_data_active");
  first.save().ruby = 200;
  first.game().lobby().save_data_server();
  ASSERT_TRUE(cloud_gets(first, id, 200));

  // The number 150 is higher than the 100 this device has read but lower than the 200 now stored.
  // The save must notice the change and leave the 200 in place until the player chooses.
  second.save().ruby = 150;
  second.game().lobby().save_data_server();
  EXPECT_TRUE(second.await([&] { return second.shows("server_load_confirm_panel"); }));
  EXPECT_EQ(cloud_rubies(id), 200);
  second.tap("server_data_active");
  EXPECT_EQ(second.save().ruby, 200);
  second.save().ruby = 250;
  second.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(second, id, 250)) << "a device that has read the newer copy writes again";
}

TEST_F(Peers, AReadThatFailsWhileAWriteIsQueuedLetsTheWriteThrough) {
  backend.set_node("season/77", R"({"season":77,"target":[1,2,19]})");
  OnlinePlayer player(settings, 1);
  const std::string id = signed_in(player, "queued");
  ASSERT_TRUE(!id.empty() && cloud_gets(player, id, 1));
  int rubies = 1;
  for (const FakeBackend::Fault fault : {FakeBackend::Fault::server_error, FakeBackend::Fault::unauthorized}) {
    // Naming GET limits the fault to reads of the season nodes, so the writes to the player's own
    // record can still succeed.
    backend.inject(fault, "GET /db/season");
    for (const int step : {1, 2}) {  // The second write waits for the first.
      // Runs 1, 2, 4 in the first round and 5, 7 in the second. The wait further down looks for
      // the last number of a round, which only the queued write carries.
      player.save().ruby = rubies += step;
      player.game().lobby().save_data_server();
    }
    open_boss_challenge(player);
    EXPECT_EQ(player.alert(), "cannot get season data!3");
    EXPECT_TRUE(cloud_gets(player, id, rubies));
    // The history could not be read, so none may be written either; a fresh one here could hide
    // claims that exist in the database.
    EXPECT_EQ(backend.node("season_user/" + id), "null");
    ASSERT_TRUE(player.user() && player.user()->id == id) << "a failed read signs nobody out";
    player.tap("close");
  }
}

TEST_F(Peers, ACopyThatCannotBeReadBeforeAWriteIsNotReplacedUntilItCanBe) {
  OnlinePlayer player(settings, 1);
  const std::string id = signed_in(player, "checked");
  ASSERT_TRUE(!id.empty() && cloud_gets(player, id, 1));
  int rubies = 1;
  for (const FakeBackend::Fault fault : {FakeBackend::Fault::server_error, FakeBackend::Fault::unauthorized}) {
    const int written = rubies;
    // Only reads of the copy fail, while writes would get through. The saves must therefore hold
    // back by themselves, because the check that comes before a write got no answer.
    backend.inject(fault, "GET /db/users");
    for (const int step : {1, 2}) {  // The second write waits for the first.
      player.save().ruby = rubies += step;
      player.game().lobby().save_data_server();
    }
    // There is no success to wait for, so the test lets everything run out before it looks at the
    // stored number.
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(cloud_rubies(id), written) << "a copy that cannot be read may be another device's";
    backend.inject(FakeBackend::Fault::none);
    // One ordinary save is enough once reads work again. In the first round the stored 1 stays
    // while the device goes to 2 and 4, and then 5 is written.
    player.save().ruby = ++rubies;
    player.game().lobby().save_data_server();
    EXPECT_TRUE(cloud_gets(player, id, rubies));
    // The stored copy is still the one this device wrote last, so there is nothing to choose
    // between.
    EXPECT_FALSE(player.shows("server_load_confirm_panel"));
    ASSERT_TRUE(player.user() && player.user()->id == id);
  }
}

TEST_F(Peers, SignInByLoopbackThenRefreshBothTokens) {
  OnlinePlayer player(settings, 1);
  player.through_browser("google_login", "&login_hint=loopback");
  ASSERT_NE(player.user(), nullptr);
  const std::string id = player.user()->id;

  // A launch keeps no ID token, and the provider honours each of its refresh tokens only once.
  for (int launch = 0; launch < 2; ++launch) {
    player.restart();
    player.open_settings();
    // A database write right after the restart needs a new ID token, so an empty error shows that
    // the refresh worked.
    const auto write = [&](Done done) { player.platform().database->set("score/" + id, "1", std::move(done)); };
    EXPECT_EQ(outcome_of(player, write).error, "");
    player.tap("logout");
    player.tap("google_login");
    // Waits for either ending: the choice between the copies means the saved login was enough, and
    // an opened address means the browser was needed after all.
    player.await([&] { return player.can_tap("device_data_active") || !player.device().opened_urls.empty(); });
    ASSERT_TRUE(player.device().opened_urls.empty()) << "the provider refused the saved login";
    ASSERT_TRUE(player.can_tap("device_data_active"));
    player.tap("device_data_active");
    EXPECT_EQ(player.user()->id, id);
  }
}

TEST_F(Peers, SignInBySchemeThenDelete) {
  settings.platform = PlatformKind::ios;
  OnlinePlayer player(settings, 500), other_device(settings, 1);
  player.through_browser("google_login", "&login_hint=leaver");
  // Waits until the account has a copy, so that the other device finds one when it signs in and
  // has a choice to make.
  ASSERT_TRUE(player.user() && player.await([&] { return backend.node("users/" + player.user()->id) != "null"; }));
  const std::string id = player.user()->id;
  other_device.through_browser("google_login", "&login_hint=leaver");
  other_device.tap("device_data_active");

  player.tap("show_delete_account_panel");
  // Deletion goes through the browser again before it is carried out. Afterwards the game asks to
  // quit and the save is back at the defaults of PlayerData.
  player.through_browser("delete_account_yes");
  EXPECT_TRUE(player.device().quit_requested());
  EXPECT_EQ(player.save().ruby, PlayerData().ruby);

  // This device was not told of the deletion. It has to find out on its next launch and drop the
  // user by itself.
  other_device.restart();
  other_device.open_settings();
  EXPECT_TRUE(other_device.await([&] { return !other_device.user(); })) << "the backend no longer knows the account";
}

TEST_F(Peers, AnAppleCredentialIsExchangedAndProvesOnlyItsOwnAccount) {
  OnlinePlayer player(settings, 1);
  Auth& auth = *player.platform().auth;
  // Builds an unsigned token: header, claims and an empty signature after the last dot. The claims
  // hold the SHA-256 of the nonce, while the credential carries the raw value for the comparison.
  const auto apple = [](const std::string& subject) {
    const std::string claims =
        R"({"sub":")" + subject + R"(","nonce":")" + GenerateSHA256NonceFromRawNonce("raw") + "\"}";
    return Credential{Provider::apple, base64url_encode(R"({"alg":"none"})") + "." + base64url_encode(claims) + ".",
                      "raw"};
  };
  EXPECT_EQ(outcome_of(player, [&](Done done) { auth.sign_in(apple("pear"), done); }).error, "");
  ASSERT_NE(player.user(), nullptr);
  EXPECT_EQ(player.user()->provider(), Provider::apple);
  // A credential for another subject must be refused without signing the user out, because the
  // next two steps still work on the "pear" account.
  EXPECT_FALSE(outcome_of(player, [&](Done done) { auth.reauthenticate(apple("quince"), done); }).ok());
  EXPECT_EQ(outcome_of(player, [&](Done done) { auth.reauthenticate(apple("pear"), done); }).error, "");
  EXPECT_EQ(outcome_of(player, [&](Done done) { auth.delete_user(done); }).error, "");
  EXPECT_EQ(player.user(), nullptr);
}

TEST_F(Peers, AnAccountDeletedElsewhereIsFoundGone) {
  OnlinePlayer player(settings, 1), other_device(settings, 1);
  const auto apple = [] {
    const std::string claims = R"({"sub":"plum","nonce":")" + GenerateSHA256NonceFromRawNonce("raw") + "\"}";
    return Credential{Provider::apple, base64url_encode(R"({"alg":"none"})") + "." + base64url_encode(claims) + ".",
                      "raw"};
  };
  // Asks the server about an id and waits for the answer. The fallback is an error, so silence is
  // not mistaken for a missing account.
  const auto exists = [](OnlinePlayer& on, const std::string& id) {
    std::optional<Result<bool>> answer;
    on.platform().auth->user_exists(id, [&](const Result<bool>& found) { answer = found; });
    EXPECT_TRUE(on.await([&] { return answer.has_value(); }));
    return answer.value_or(Result<bool>{{"no answer"}});
  };
  // The fixed subject "plum" puts both devices on the same account, so a deletion on one concerns
  // the other.
  for (OnlinePlayer* device : {&player, &other_device}) {
    EXPECT_EQ(outcome_of(*device, [&](Done done) { device->platform().auth->sign_in(apple(), done); }).error, "");
  }
  ASSERT_NE(player.user(), nullptr);
  const std::string id = player.user()->id;
  EXPECT_TRUE(exists(player, id).value);

  EXPECT_EQ(outcome_of(other_device, [&](Done done) { other_device.platform().auth->delete_user(done); }).error, "");
  const Result<bool> found = exists(player, id);
  // A missing account is a proper answer, not an error: the result is ok and its value is false.
  // The same question also signs this device out, as the last line expects.
  EXPECT_TRUE(found.ok()) << found.error;
  EXPECT_FALSE(found.value);
  EXPECT_EQ(player.user(), nullptr);
}

}  // namespace
}  // namespace dz
