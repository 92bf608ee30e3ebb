/*
 * Plays the whole game against a fake backend that answers over HTTP, and checks that a player's
 * save survives faults, lost races and cancelled steps. One backend serves the devices of a test,
 * each of them an `OnlinePlayer` built from the backend's settings, so the cloud copy is the state
 * that they share. A test signs a device in, settles the choice between the two saves where one is
 * offered, changes the save and asks for it to be stored; it then runs frames until the backend's
 * data or the screen shows the result. A fault has to be injected before the request it is meant
 * for, and lifted or used up before a later request can succeed. The last tests check nested
 * answers and the rule for plain HTTP without a sign-in.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/fake_backend.h"
#include "app/online_player.h"
#include "data/data_manager.h"
#include "data/record_json.h"
#include "engine/core/files.h"
#include "lobby/accounts.h"
#include "lobby/boss_challenge.h"
#include "lobby/talvorn_manager.h"
#include "platform/http/answers.h"
#include "platform/http/url.h"
#include "texts/system.h"

namespace dz {
namespace {

using Fault = FakeBackend::Fault;
using testing::HasSubstr;
using testing::Not;

// Serves both as a node of the backend and, between "/db/" and ".json", as the path of the request
// that writes it. The score and season history in the tests below use the same key, "alice".
constexpr char kCloudCopy[] = "users/alice";
/// The requests of a sign-in, in their order.
constexpr const char* kSignInSteps[] = {"/token", "/v1/accounts:signInWithIdp", "/v1/accounts:lookup", "/db/users"};

class HttpBackendTest : public testing::Test {
 protected:
  /// Read alone, so that polling stays cheap however large the copy is.
  int cloud_rubies() const {
    const std::string rubies = backend.node(std::string(kCloudCopy) + "/ruby");
    // An absent node reads as "null" and becomes -1, so a missing copy cannot pass for one with 0
    // rubies. A ruby field that is an object would make `stoi` throw, so a test with such a copy
    // has to compare the node's text instead.
    return rubies == "null" ? -1 : std::stoi(rubies);
  }
  // The player's frames run between the polls, since the game needs them to make progress with its
  // requests. True means that the amount was seen in the cloud, not that the game has taken the
  // answer to its write; a check that depends on the latter needs `settle()` as well.
  bool cloud_gets(OnlinePlayer& player, int rubies) const {
    return player.await([&] { return cloud_rubies() == rubies; });
  }
  /// The version tag that the latest write of the cloud copy was made on; empty for none.
  std::string tag_of_last_write() const {
    std::string tag;
    // The log is in sending order, so a later match overwrites an earlier one and the last write
    // wins. Writes to a child of the copy or to other nodes do not match the full path.
    for (const FakeBackend::Sent& sent : backend.sent()) {
      if (sent.method == "PUT" && sent.path == "/db/" + std::string(kCloudCopy) + ".json") tag = sent.if_match;
    }
    return tag;
  }

  FakeBackend backend;
};

// The devices start with 111, 222 and 333 rubies, so the amount in the cloud tells whose save is
// there.
TEST_F(HttpBackendTest, TwoDevicesExchangeASaveByEitherChoice) {
  OnlinePlayer first(backend.settings(), 111);
  // Set before the sign-in so that the upload carries something besides rubies, for the second
  // device to take over.
  first.save().chipset_plus[3] = 4;
  first.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(first, 111)) << "an account without a copy takes the device's";

  OnlinePlayer second(backend.settings(), 222);
  second.through_browser("google_login");
  // A save point reached while the choice is still open must not write: the cloud has to stay at
  // 111 and not become 222.
  second.game().lobby().save_data_server();
  second.restart();
  second.open_settings();
  EXPECT_EQ(second.user(), nullptr) << "a sign-in whose choice was never made does not last";
  EXPECT_EQ(cloud_rubies(), 111);

  second.through_browser("google_login");
  second.tap("server_data_active");
  EXPECT_EQ(second.save().ruby, 111);
  EXPECT_EQ(second.save().chipset_plus, first.save().chipset_plus);
  EXPECT_EQ(second.save().user_id, FakeBackend::kUserId);

  // The opposite choice: the device's save is kept and sent over the copy.
  OnlinePlayer third(backend.settings(), 333);
  third.through_browser("google_login");
  third.tap("device_data_active");
  EXPECT_TRUE(cloud_gets(third, 333));
}

TEST_F(HttpBackendTest, ASignInLastsAcrossLaunchesAndTokensStayPrivate) {
  // The capture starts before the player exists, so that whatever is logged during the sign-in,
  // the relaunch, the renewal of tokens and the failed write is searched.
  testing::internal::CaptureStderr();
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  player.restart();
  player.wait(1);
  for (const int rubies : {2, 3}) {
    backend.expire_tokens();
    // Three saves are asked for in a row with tokens that have just expired. Whatever happens to
    // the first two, the cloud has to end at the last amount, 2 in the first round and 3 in the
    // second, and not at 0.
    for (const int burst : {0, 0, rubies}) {
      player.save().ruby = burst;
      player.game().lobby().save_data_server();
    }
    EXPECT_TRUE(cloud_gets(player, rubies));
  }

  backend.inject(Fault::server_error);
  bool failed = false;
  // The callback writes to a local by reference, so the test waits for it below. The error text
  // may reach a log or the screen and must therefore not quote a token.
  player.platform().database->set("score/alice", "1", [&](const Outcome& outcome) {
    failed = !outcome.ok();
    EXPECT_THAT(outcome.error, Not(HasSubstr(FakeBackend::kTokenMark)));
  });
  EXPECT_TRUE(player.await([&] { return failed; }));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), Not(HasSubstr(FakeBackend::kTokenMark)));

  using std::filesystem::perms;
  int holders = 0;
  for (const auto& file : std::filesystem::directory_iterator(player.options().data_dir)) {
    if (read_file(file.path()).find(FakeBackend::kTokenMark) == std::string::npos) continue;
    ++holders;
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file;
  }
  // Without this count the loop would pass even if no file held a token and no permission had been
  // compared. It also catches a token that spreads to a further file.
  EXPECT_EQ(holders, 2);
}

TEST_F(HttpBackendTest, NoFaultLosesACopyOrLeavesTheCoverUp) {
  backend.set_node(kCloudCopy, R"({"ruby":999})");
  Settings impatient = backend.settings();
  impatient.http.timeout_seconds = 2;  // A request that hangs is given up on, which is what is tested.
  for (const char* place : kSignInSteps) {
    // Two devices that differ in nothing but their timeout go through the faults of one step. They
    // are reused from fault to fault, so each round has to leave them signed out and without an
    // open alert.
    OnlinePlayer patient_player(backend.settings(), 5), impatient_player(impatient, 5);
    for (const Fault fault :
         {Fault::unauthorized, Fault::server_error, Fault::hanging, Fault::truncated, Fault::garbage, Fault::refused}) {
      SCOPED_TRACE(std::string(place) + " " + std::to_string(static_cast<int>(fault)));
      // A hanging request costs the whole timeout, so that fault gets the device that gives up
      // after 2 seconds. The others keep the usual patience, so that a slow machine does not turn
      // their answers into time-outs.
      OnlinePlayer& player = fault == Fault::hanging ? impatient_player : patient_player;
      backend.inject(fault, place);
      player.through_browser("google_login");
      backend.inject(Fault::none);
      const std::optional<std::string> told = player.alert();
      // Whether the player is told depends on the fault and the step together. A server error at
      // "/token" is an answer, so no alert is expected; the same error at "/db/users" is a failed
      // read of the copy and is told, while a refused connection is told at every step.
      const bool unanswered = fault == Fault::hanging || fault == Fault::truncated || fault == Fault::refused;
      // The `string_view` makes this a comparison of characters; two `const char*` would be
      // compared by address.
      const bool read_failed = place == std::string_view("/db/users");
      EXPECT_EQ(told.has_value(), unanswered || read_failed) << "only a failed read, or no answer at all, is told";
      if (told && !read_failed) {
        EXPECT_EQ(*told, player.context().data.text(Text::cloud_save_unreachable));
      }
      if (told) player.tap("close");
      EXPECT_EQ(player.user(), nullptr);
      EXPECT_FALSE(player.shows("server_load_confirm_panel"));
      // Signed out, a save point must leave the cloud alone. The 999 checked after the loops would
      // become 5 if any of these rounds had written.
      player.game().lobby().save_data_server();
      EXPECT_EQ(player.save().ruby, 5);
    }
  }
  EXPECT_EQ(cloud_rubies(), 999);
}

TEST_F(HttpBackendTest, APhoneFinishesASignInAfterARelaunchButNotFromAForgedLink) {
  Settings settings = backend.settings();
  settings.platform = PlatformKind::android;
  OnlinePlayer player(settings, 7);
  const auto start_browser = [&] {
    player.tap("google_login");
    ASSERT_TRUE(player.await([&] { return !player.device().opened_urls.empty(); }));
  };
  start_browser();
  // The link that really ends this sign-in is dropped, so that the next line can deliver one whose
  // state the game did not hand out.
  player.browse();
  player.device().receive_link("com.example.game:/oauth2/google?code=SECRET+code&state=guess");
  ASSERT_TRUE(player.settle());
  // The cover still being up shows that the link with the wrong state neither finished nor ended
  // the attempt, which is why it has to be cancelled by hand.
  EXPECT_TRUE(player.shows("loading_cloud_panel"));
  player.tap("cancel_sign_in");
  player.wait(0.1f);
  EXPECT_EQ(player.user(), nullptr);

  // Placed only now, so that the second attempt finds a copy and has to offer the choice.
  backend.set_node(kCloudCopy, R"({"ruby":999})");
  start_browser();
  // The app starts anew with the link, so what the attempt needs to check the link's state has to
  // outlive the process that opened the browser.
  player.relaunch_by_link(player.browse());
  EXPECT_TRUE(player.shows("loading_cloud_panel")) << "no run may start before the choice";
  ASSERT_TRUE(player.await([&] { return player.shows("server_load_confirm_panel") && player.shows("mainPanel"); }));
  player.tap("device_data_active");
  EXPECT_TRUE(cloud_gets(player, 7));
}

TEST_F(HttpBackendTest, AnIphoneOffersOnlyTheSignInThatTheBackendHas) {
  Settings settings = backend.settings();
  settings.platform = PlatformKind::ios;
  OnlinePlayer player(settings, 7);
  EXPECT_TRUE(player.can_tap("google_login"));
  EXPECT_FALSE(player.can_tap("apple_login"));
}

TEST_F(HttpBackendTest, AWriteLeftOverFromOneSignInDoesNotLandInTheNext) {
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));

  backend.inject(Fault::hanging, "/db/users");
  std::optional<Outcome> queued;
  // This write hangs at the backend, so the one after it is still waiting when the player signs
  // out.
  player.platform().database->set(kCloudCopy, R"({"ruby":2})", [](const Outcome&) {});
  player.platform().database->set(kCloudCopy, R"({"ruby":3})", [&](const Outcome& outcome) { queued = outcome; });
  player.tap("logout");
  player.tap("google_login");
  ASSERT_TRUE(player.await([&] { return player.user() != nullptr; }));
  backend.inject(Fault::none);
  // The callback refers to `queued`, and its having run shows that the fate of the second write is
  // settled. Looking at the cloud before that would prove nothing.
  ASSERT_TRUE(player.await([&] { return queued.has_value(); }));
  // Whether the first write landed is left open, so the test rules out 3 and does not insist on 1
  // or 2.
  EXPECT_NE(cloud_rubies(), 3);
}

TEST_F(HttpBackendTest, TimeRemoteValuesAndSeasonsComeFromTheBackend) {
  OnlinePlayer player(backend.settings(), 0);
  const ServerTime& clock = player.context().services.server_time;
  ASSERT_TRUE(player.await([&] { return !clock.offlineFlag && player.context().ab.ab_first_artifact == 7; }));
  // The text stops within the minutes: 00:30 to 00:39 all match, which leaves room for the time
  // that passes while the test runs.
  EXPECT_THAT(clock.Now.text(), HasSubstr("2024/01/01 00:3"));

  // A season that is absent, has two targets, or has a negative or null target counts as
  // unreadable. A target of 20 is well formed but beyond what this game knows, so it asks for an
  // update; 19, published after the loop, is accepted.
  const std::pair<const char*, const char*> seasons[] = {
      {"null", "cannot get season data!3"},
      {R"({"season":77,"target":[1,2]})", "cannot get season data!3"},
      {R"({"season":77,"target":[1,-2,3]})", "cannot get season data!3"},
      {R"({"season":77,"target":[null,4,5]})", "cannot get season data!3"},
      {R"({"season":77,"target":[1,2,20]})", "update the game"}};
  for (const auto& [published, alert] : seasons) {
    backend.set_node("season/77", published);
    player.game().lobby().show_boss_chalenge();
    ASSERT_TRUE(player.await([&] { return player.alert().has_value(); }));
    EXPECT_THAT(*player.alert(), HasSubstr(alert));
    player.tap("close");
  }
  backend.set_node("season/77", R"({"season":77,"target":[1,2,19]})");
  player.game().lobby().show_boss_chalenge();
  EXPECT_TRUE(player.await([&] { return player.shows("boss_chalenge_popup"); }));
}

TEST_F(HttpBackendTest, ACloudCopyWithFieldsOfANewerVersionReachesTheUpdateGate) {
  // Two fields have types that this version does not use: rubies as an object and `datachip` as a
  // number. Reading them must not fail before the version is compared.
  const std::string newer = R"({"app_version":"99.1","ruby":{"amount":40},"datachip":7})";
  backend.set_node(kCloudCopy, newer);
  OnlinePlayer player(backend.settings(), 5);
  player.through_browser("google_login");
  ASSERT_TRUE(player.shows("server_load_confirm_panel"));
  player.tap("server_data_active");
  EXPECT_TRUE(player.shows("install_latest_version_popup"));
  // Parsed values are compared, so the layout of the text does not matter while every field does.
  // Writing the save back through this version's own types would change or drop some of them.
  EXPECT_EQ(answers::parse(player.platform().store.load(kSaveKey).value_or("")), answers::parse(newer))
      << "kept as the newer version wrote it";

  player.restart();
  player.wait(1);
  EXPECT_TRUE(player.shows("install_latest_version_popup"));
  // After a relaunch the device is still signed in and holds a save that it cannot understand; it
  // must not send its own version of that over the copy.
  EXPECT_EQ(answers::parse(backend.node(kCloudCopy)), answers::parse(newer));
}

TEST_F(HttpBackendTest, AnOlderDeviceNeverReplacesANewerCopyUnasked) {
  OnlinePlayer first(backend.settings(), 1), second(backend.settings(), 2);
  first.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(first, 1));
  second.through_browser("google_login");
  // Taking the server's save puts both devices on the same version of the copy, which makes the
  // next write of either one leave the other behind.
  second.tap("server_data_active");
  second.restart();

  first.save().ruby = 50;
  first.game().lobby().save_data_server();
  ASSERT_TRUE(cloud_gets(first, 50));
  // The second device still builds on the copy with 1 ruby while the cloud has 50. The save point
  // has to end in the choice, with the 50 untouched.
  second.save().ruby = 3;
  second.game().lobby().save_data_server();
  ASSERT_TRUE(second.await([&] { return second.shows("server_load_confirm_panel"); }));
  EXPECT_EQ(cloud_rubies(), 50);
  second.tap("server_data_active");
  EXPECT_EQ(second.save().ruby, 50);
  // Having taken the 50, the device is up to date again, so this write goes through without a
  // question. It also leaves the first device behind, which the next part uses for the opposite
  // choice.
  second.save().ruby = 51;
  second.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(second, 51));

  first.save().ruby = 60;
  first.game().lobby().save_data_server();
  ASSERT_TRUE(first.await([&] { return first.shows("server_load_confirm_panel"); }));
  first.tap("device_data_active");
  EXPECT_TRUE(cloud_gets(first, 60));
}

TEST_F(HttpBackendTest, ACopyWrittenBetweenTheCheckAndTheWriteIsNotReplaced) {
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));
  // The check reads the device's own copy and finds nothing wrong; the copy is swapped directly
  // afterwards. Only a write tied to the version tag from that read can notice the change, and an
  // unconditional one would replace the 70 with 2.
  backend.change_after_next_read(kCloudCopy, R"({"ruby":70})");
  player.save().ruby = 2;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.await([&] { return player.shows("server_load_confirm_panel"); }));
  EXPECT_EQ(cloud_rubies(), 70);
}

TEST_F(HttpBackendTest, ACopyTooLargeToReadIsReplacedByTheDevicesSaveAndToldOfOnceItHasBeen) {
  // Larger than the client takes in.
  const auto make_huge = [&] {
    backend.set_node(kCloudCopy, R"({"ruby":2,"zz":")" + std::string(5 << 20, 'x') + "\"}");
    return backend.tag(kCloudCopy);
  };
  OnlinePlayer player(backend.settings(), 1);
  const std::string replaced = player.context().text(Text::cloud_save_replaced);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));

  // At a save point. A replacing write that fails, or whose answer cannot be read, says nothing, and the next save
  // point tries again.
  std::string huge;
  for (const Fault fault : {Fault::server_error, Fault::garbage}) {
    SCOPED_TRACE(static_cast<int>(fault));
    huge = make_huge();
    // The fault is for one write, so the attempt after the restart meets a working backend without
    // the fault being lifted.
    backend.inject(fault, "PUT /db/users", 1);
    player.save().ruby = 3;
    player.game().lobby().save_data_server();
    ASSERT_TRUE(player.settle());
    EXPECT_EQ(player.alert(), std::nullopt) << "nothing has been replaced";
    // The same tag means that the large copy was not touched. Reading `ruby` would show 2 as well,
    // but would not rule out a rewrite.
    EXPECT_EQ(backend.tag(kCloudCopy), huge);
    // The second attempt comes from a fresh launch, so it cannot depend on what the first one kept
    // in memory alone.
    player.restart();
    player.open_settings();
    player.game().lobby().save_data_server();
    ASSERT_TRUE(player.await([&] { return player.alert().has_value(); }));
    EXPECT_EQ(player.alert(), replaced);
    EXPECT_EQ(cloud_rubies(), 3) << "told only once it is true";
    EXPECT_EQ(tag_of_last_write(), huge) << "written only over the copy that was too large";
    player.tap("close");
    ASSERT_TRUE(player.user() && player.user()->id == FakeBackend::kUserId) << "still signed in";
  }

  // A replacing write whose answer could not be read may have landed all the same: it is told of at the next one.
  make_huge();
  backend.inject(Fault::garbage, "PUT /db/users", 1);
  player.save().ruby = 4;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(player.alert(), std::nullopt);
  // The garbage fault leaves the copy as it was, as the loop above shows, so the landing of that
  // write is played by hand: the device's own save is put in the cloud. The next save point then
  // finds a copy of normal size and still has to tell of the replacement.
  backend.set_node(kCloudCopy, player.context().data.GetPlayerDataString());
  player.save().ruby = 5;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.await([&] { return player.alert().has_value(); }));
  EXPECT_EQ(player.alert(), replaced);
  EXPECT_EQ(cloud_rubies(), 5);
  player.tap("close");
  // An ordinary write after the message has been closed, to show that the notice is not raised
  // again.
  player.save().ruby = 6;
  player.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(player, 6));
  ASSERT_TRUE(player.settle());
  EXPECT_FALSE(player.alert()) << "told once";

  // At sign-in the account is as one without a copy.
  huge = make_huge();
  OnlinePlayer other(backend.settings(), 7);
  other.through_browser("google_login");
  ASSERT_TRUE(other.await([&] { return other.alert().has_value(); }));
  EXPECT_EQ(other.alert(), replaced);
  EXPECT_EQ(cloud_rubies(), 7);
  EXPECT_EQ(tag_of_last_write(), huge);
  EXPECT_FALSE(other.shows("server_load_confirm_panel"));
  EXPECT_NE(other.user(), nullptr);

  // Another device writes a copy of its own between the check and the replacing write: there is only that to choose.
  make_huge();
  backend.change_after_next_read(kCloudCopy, R"({"ruby":70})");
  OnlinePlayer third(backend.settings(), 8);
  third.through_browser("google_login");
  ASSERT_TRUE(third.await([&] { return third.shows("server_load_confirm_panel"); }));
  ASSERT_TRUE(third.settle());
  // The large copy was replaced by the other device, not by this one, so there is nothing to tell.
  // The same holds after the choice below, which replaces a copy that could be read.
  EXPECT_FALSE(third.alert());
  EXPECT_EQ(cloud_rubies(), 70);
  third.tap("device_data_active");
  EXPECT_TRUE(cloud_gets(third, 8));
  ASSERT_TRUE(third.settle());
  EXPECT_FALSE(third.alert());
}

TEST_F(HttpBackendTest, AnErrorPageTooLargeToReadIsAFailedReadAndNoCopyTooLarge) {
  const auto another_device_writes = [&] { backend.set_node(kCloudCopy, R"({"ruby":2222})"); };

  // At a save point nothing is written and nothing said, and the next save point checks again.
  OnlinePlayer player(backend.settings(), 1111);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1111));
  another_device_writes();
  // The fault is for reads alone, so a write would have succeeded. That the cloud still has 2222
  // therefore shows that none was made. Having no count, the fault lasts until it is lifted.
  backend.inject(Fault::error_page, "GET /db/users");
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(player.alert(), std::nullopt);
  EXPECT_EQ(cloud_rubies(), 2222);
  backend.inject(Fault::none);
  player.game().lobby().save_data_server();
  EXPECT_TRUE(player.await([&] { return player.shows("server_load_confirm_panel"); }));
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(player.alert(), std::nullopt);
  EXPECT_EQ(cloud_rubies(), 2222);

  // At sign-in it goes the way of any read that failed.
  another_device_writes();
  OnlinePlayer other(backend.settings(), 1111);
  backend.inject(Fault::error_page, "GET /db/users");
  other.through_browser("google_login");
  ASSERT_TRUE(other.settle());
  EXPECT_EQ(other.alert(), other.context().text(Text::cloud_save_unreachable));
  EXPECT_EQ(cloud_rubies(), 2222);
  EXPECT_FALSE(other.shows("server_load_confirm_panel"));
  EXPECT_EQ(other.user(), nullptr);
}

TEST_F(HttpBackendTest, AWriteAnsweredWithAPageTooLargeToReadIsAFailedWriteAndNoCopyTooLarge) {
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));

  // It is the answer to the write that is too large here, not the copy. Mistaking one for the
  // other would announce a replacement that did not take place.
  backend.inject(Fault::portal_page, "PUT /db/users", 1);
  player.save().ruby = 2;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(player.alert(), std::nullopt) << "the copy there could be read, and nothing was replaced";
  EXPECT_EQ(cloud_rubies(), 1);

  player.save().ruby = 3;
  player.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(player, 3)) << "the next save point writes as ever";
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(player.alert(), std::nullopt);
}

TEST_F(HttpBackendTest, ACopyLargerThanAnySaveIsReadAndOfferedAsAnyOther) {
  // Of draws rolled ahead, and a date far longer than any.
  std::string draws;
  // The 5000 draws make 14,499 characters: 9,500 digits and 4,999 commas. The bulk of the copy is
  // the date of 1 MiB, and the whole stays well below the 5 MiB that another test uses as too
  // large.
  for (int draw = 0; draw < 5000; ++draw) draws += (draw ? "," : "") + std::to_string(draw % 100);
  backend.set_node(kCloudCopy, R"({"ruby":900,"chipset_plus":[0,0,0,6],"gacha_numbers":[)" + draws +
                                   R"(],"saved_date":")" + std::string(1 << 20, '2') + R"("})");
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(player.shows("server_load_confirm_panel")) << "it holds what the player earned elsewhere";
  EXPECT_EQ(cloud_rubies(), 900);
  player.tap("server_data_active");
  EXPECT_EQ(player.save().ruby, 900);
  EXPECT_EQ(player.save().chipset_plus[3], 6);
  player.game().lobby().save_data_server();
  // The amount is 900 before and after the write, so it cannot show that the write has landed. The
  // entry at index 2000 can: it exists in the long copy and is gone once the list has been cut to
  // 2000 entries or fewer.
  ASSERT_TRUE(player.await([&] { return backend.node(std::string(kCloudCopy) + "/gacha_numbers/2000") == "null"; }));
  // Passing needs the date to be cut too, since it alone was 64 times this limit.
  EXPECT_LT(backend.node(kCloudCopy).size(), 16u << 10) << "it is cut as it is read";
  EXPECT_EQ(cloud_rubies(), 900);
}

TEST_F(HttpBackendTest, AWriteOfThisDeviceThatLandsLateIsNoCopyToChooseFrom) {
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));
  backend.inject(Fault::hanging, "PUT /db/users", 1);
  player.save().ruby = 2;
  player.game().lobby().save_data_server();
  // Taken before the rubies change again, so that it holds the save with 2 rubies that the hanging
  // write carries.
  const std::string late = player.context().data.GetPlayerDataString();
  ASSERT_TRUE(player.await([&] { return backend.holding() == 1; }));
  // A hanging request fails when it is let go, so it does not land by itself. The test puts its
  // text in the cloud below, at the moments that matter.
  backend.inject(Fault::none);

  // The write whose answer never came lands between the next one's check and its write, or after it.
  backend.change_after_next_read(kCloudCopy, late);
  player.save().ruby = 3;
  player.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(player, 3));
  // Now the late write lands last and takes the cloud from 3 back to 2. That is older than what
  // the device wrote, yet still its own.
  backend.set_node(kCloudCopy, late);
  player.save().ruby = 4;
  player.game().lobby().save_data_server();
  EXPECT_TRUE(cloud_gets(player, 4));
  EXPECT_FALSE(player.shows("server_load_confirm_panel"));
}

TEST_F(HttpBackendTest, AWriteThatLandsOnlyOnceTheAccountIsBackIsNoCopyToChooseFrom) {
  OnlinePlayer player(backend.settings(), 1);
  player.through_browser("google_login");
  ASSERT_TRUE(cloud_gets(player, 1));
  // Unlike a hanging request, a held one is carried out when it is let go. It therefore stays
  // pending through the sign-out and the new sign-in, whose own requests are not affected by a
  // fault meant for one write.
  backend.inject(Fault::held, "PUT /db/users", 1);
  player.save().ruby = 2;
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.await([&] { return backend.holding() == 1; }));
  player.game().lobby().accounts().logout();
  player.through_browser("google_login");
  ASSERT_TRUE(player.shows("server_load_confirm_panel"));
  // The rubies change while the choice is open, so the write that follows the choice carries 3 and
  // can be told from the held one with 2.
  player.save().ruby = 3;
  player.tap("device_data_active");

  backend.inject(Fault::none);  // The write made before the sign-out lands, and then the one after it.
  EXPECT_TRUE(cloud_gets(player, 3));
  EXPECT_FALSE(player.shows("server_load_confirm_panel"));
}

/// Released, a held request fails or is answered as if it had just come.
constexpr Fault kLateAnswers[] = {Fault::hanging, Fault::held};

/// Taps a sign-in, and the cover's cancel once the backend holds a request of it.
void cancel_when_held(OnlinePlayer& player, const FakeBackend& backend) {
  player.tap("google_login");
  ASSERT_TRUE(player.await([&] {
    // The held requests come after the browser's visit, so the visit has to be made within the
    // wait. `browse()` empties the list of opened addresses, so a page is not visited twice.
    if (!player.device().opened_urls.empty()) player.browse();
    return backend.holding() == 1;
  }));
  ASSERT_TRUE(player.shows("loading_cloud_panel"));
  player.tap("cancel_sign_in");
  player.frame();
  EXPECT_FALSE(player.shows("loading_cloud_panel"));
}

/// Lets the held request go, and runs until its answer has been taken.
void release(OnlinePlayer& player, FakeBackend& backend) {
  backend.inject(Fault::none);
  // The backend has to let go first: until then the request counts as under way and `settle()`
  // could not succeed before the request timed out.
  ASSERT_TRUE(player.await([&] { return backend.holding() == 0; }) && player.settle());
  player.frame();
}

TEST_F(HttpBackendTest, CancelEndsASignInAtAnyStepAndWritesNothing) {
  backend.set_node(kCloudCopy, R"({"ruby":999})");
  OnlinePlayer player(backend.settings(), 5);
  // One player goes through all 8 rounds, four steps with two kinds of late answer, so anything
  // that a cancelled attempt left behind would also upset the rounds after it.
  for (const char* step : kSignInSteps) {
    for (const Fault late : kLateAnswers) {
      SCOPED_TRACE(std::string(step) + (late == Fault::held ? " late success" : " late failure"));
      // Limited to one request, so that the fault is used up by the attempt that is cancelled.
      backend.inject(late, step, 1);
      cancel_when_held(player, backend);
      release(player, backend);
      EXPECT_EQ(player.user(), nullptr);
      EXPECT_FALSE(player.shows("server_load_confirm_panel"));
      EXPECT_FALSE(player.alert().has_value());
    }
  }
  // With 5 rubies on the device, a session left over from any of the rounds would show here as a
  // changed copy.
  player.game().lobby().save_data_server();
  ASSERT_TRUE(player.settle());
  EXPECT_EQ(cloud_rubies(), 999);
}

TEST_F(HttpBackendTest, ALateAnswerOfACancelledSignInLeavesTheNextOneAlone) {
  Settings settings = backend.settings();
  settings.http.timeout_seconds = 20;  // The late answer must come as an answer, not as the end of the wait.
  for (const char* step : kSignInSteps) {
    for (const Fault late : kLateAnswers) {
      // While the next attempt's choice is up, and once it has been made.
      for (const bool chosen : {false, true}) {
        SCOPED_TRACE(std::string(step) + (late == Fault::held ? " late success" : " late failure") +
                     (chosen ? " after the choice" : " during the choice"));
        // Each of the 16 rounds leaves 6 rubies in the cloud, so the copy is set back for the next
        // one to find a save that differs from the device's 5.
        backend.set_node(kCloudCopy, R"({"ruby":999})");
        OnlinePlayer player(settings, 5);
        // The one request held belongs to the first attempt; the second sign-in passes the same
        // step without delay while the first is still waiting.
        backend.inject(late, step, 1);
        cancel_when_held(player, backend);
        player.through_browser("google_login");
        ASSERT_TRUE(player.shows("server_load_confirm_panel"));
        if (chosen) {
          player.tap("device_data_active");
          ASSERT_TRUE(cloud_gets(player, 5));
        }

        release(player, backend);
        ASSERT_NE(player.user(), nullptr) << "the cancelled attempt's answer signs the next one out";
        // The late answer must neither close a choice that is open nor bring back one that has
        // been made.
        EXPECT_EQ(player.shows("server_load_confirm_panel"), !chosen);
        EXPECT_FALSE(player.alert().has_value());
        if (!chosen) player.tap("device_data_active");
        EXPECT_TRUE(cloud_gets(player, 5));
        // The cloud already has 5, so a new amount is needed to show that the session can still
        // write.
        player.save().ruby = 6;
        player.game().lobby().save_data_server();
        EXPECT_TRUE(cloud_gets(player, 6)) << "the next attempt's session still writes";
        EXPECT_NE(player.user(), nullptr);
      }
    }
  }
}

/// How a deletion's request fares, and what the game must make of it.
struct DeletionCase {
  const char* what;
  Fault at_deletion;
  /// Met by the look-up that may follow; it also lets go of a deletion held until then.
  Fault at_look_up;
  /// Of the game's requests; 0 for the usual patience.
  float timeout;
  // What the game has to report, which can differ from what the backend did: in the last case the
  // deletion was made, but neither answer arrives, so the player is told that it failed.
  bool deleted;
  /// Whether the game has to ask after the account before it can say.
  bool looks_up;
};

// clang-format off
constexpr DeletionCase kDeletions[] = {
    // what                                         at deletion          at look-up      timeout deleted looks up
    {"a refusal",                                   Fault::unauthorized, Fault::none,    0,      false,  false},
    {"a lost answer of a deletion made",            Fault::lost,         Fault::none,    0,      true,   true},
    {"a time-out of a deletion made",               Fault::lost,         Fault::none,    5,      true,   true},
    {"a time-out of a deletion never made",         Fault::hanging,      Fault::none,    5,      false,  true},
    {"a request cut before it reached the backend", Fault::refused,      Fault::none,    0,      false,  true},
    {"an error page",                               Fault::garbage,      Fault::none,    0,      false,  true},
    {"a server error",                              Fault::server_error, Fault::none,    0,      false,  true},
    {"a late success",                              Fault::held,         Fault::none,    0,      true,   false},
    {"a late failure",                              Fault::hanging,      Fault::none,    0,      false,  true},
    {"a lost answer, and none to the look-up",      Fault::lost,         Fault::refused, 0,      false,  true},
};
// clang-format on

TEST_F(HttpBackendTest, ADeletionWithoutAClearAnswerIsJudgedByWhetherTheAccountRemains) {
  for (const DeletionCase& deletion : kDeletions) {
    SCOPED_TRACE(deletion.what);
    Settings settings = backend.settings();
    settings.platform = PlatformKind::ios;
    if (deletion.timeout > 0) settings.http.timeout_seconds = deletion.timeout;
    // Without a copy the sign-in uploads the device's save and offers no choice, so each case
    // starts with the account's panel in reach. The save of an earlier case is cleared in the same
    // way.
    backend.set_node(kCloudCopy, "null");
    OnlinePlayer player(settings, 500);
    player.through_browser("google_login");
    ASSERT_TRUE(player.user() && backend.has_account());
    player.tap("show_delete_account_panel");

    backend.inject(deletion.at_deletion, "/v1/accounts:delete", 1);
    player.tap("delete_account_yes");
    const bool holds = deletion.at_deletion == Fault::hanging || deletion.at_deletion == Fault::held ||
                       deletion.at_deletion == Fault::lost;
    // With a timeout of 5 seconds the game itself has to give up on the request. Without one, the
    // test checks that the cover stays while the answer is out, and then lets the request go.
    if (holds && deletion.timeout == 0) {
      ASSERT_TRUE(player.await([&] { return backend.holding() == 1; }));
      player.frame();
      EXPECT_TRUE(player.shows("loading_cloud_panel")) << "nothing is known yet";
      EXPECT_FALSE(player.alert().has_value());
      // Any new fault replaces the one before and releases the deletion, so the cover has to be
      // checked before this line. In most cases the new fault is none.
      backend.inject(deletion.at_look_up, "/v1/accounts:lookup", 1);
    }
    ASSERT_TRUE(player.await([&] { return !player.shows("loading_cloud_panel"); }));
    backend.inject(Fault::none);
    ASSERT_TRUE(player.settle());
    player.frame();

    std::vector<std::string> after_deletion;
    for (const FakeBackend::Sent& sent : backend.sent()) {
      // The log covers all the cases so far. Starting again at a deletion leaves the latest one
      // and what followed it, so the size is 1 without a look-up and 2 with one.
      if (sent.path == "/v1/accounts:delete") after_deletion.clear();
      after_deletion.push_back(sent.path);
    }
    EXPECT_EQ(after_deletion.size(), deletion.looks_up ? 2u : 1u) << "then a look-up, and nothing more";
    EXPECT_EQ(player.alert(), deletion.deleted ? "Account deleted successfully." : "Account deletion failed.");
    EXPECT_EQ(player.device().quit_requested(), deletion.deleted);
    // A reported deletion sets the save back to that of a new player; a failed one must leave the
    // 500 rubies alone.
    EXPECT_EQ(player.save().ruby, deletion.deleted ? PlayerData().ruby : 500);
    // Where the look-up fails too, the account is gone although the game reports a failure, so the
    // backend and the report cannot be expected to agree.
    if (deletion.at_look_up == Fault::none) {
      EXPECT_EQ(backend.has_account(), !deletion.deleted);
      EXPECT_EQ(player.user() != nullptr, !deletion.deleted) << "signed in only to an account that remains";
    }
  }
}

TEST_F(HttpBackendTest, ANewDeviceThatCannotReadTheSeasonHistoryChangesNothing) {
  constexpr char kHistory[] =
      R"({"player_id":"alice","seasonList":[{"season":77,"target":[1,2,19],"get_reward_flag":[true,false,false],)"
      R"("clear_sec":[61,0,0]}]})";
  backend.set_node("season/77", R"({"season":77,"target":[1,2,19]})");
  backend.set_node("season_user/alice", kHistory);
  OnlinePlayer player(backend.settings(), 0);
  player.through_browser("google_login");
  ASSERT_NE(player.user(), nullptr);
  // Read back from the backend and not taken from the constant, so that the comparison at the end
  // is between two texts that the backend produced.
  const std::string history = backend.node("season_user/alice");

  for (const Fault fault : {Fault::server_error, Fault::garbage}) {
    // The season itself can still be read; the fault is for the player's history alone. Going on
    // with an empty history would offer the first reward again and could overwrite the claim in
    // the cloud.
    backend.inject(fault, "/db/season_user");
    player.game().lobby().show_boss_chalenge();
    ASSERT_TRUE(player.await([&] { return player.alert().has_value(); }));
    EXPECT_EQ(*player.alert(), "cannot get season data!3");
    EXPECT_FALSE(player.shows("boss_chalenge_popup"));
    EXPECT_TRUE(player.save().seasonList.empty());
    player.tap("close");
  }
  backend.inject(Fault::none);
  player.game().lobby().show_boss_chalenge();
  ASSERT_TRUE(player.await([&] { return player.shows("boss_chalenge_popup"); }));
  EXPECT_EQ(player.save().seasonList.at(0).get_reward_flag[0], true) << "what another device claimed stays claimed";
  EXPECT_FALSE(player.can_tap("get_bc_reward(0)"));
  EXPECT_EQ(backend.node("season_user/alice"), history);
}

TEST(HttpBackend, AnEndlesslyNestedAnswerIsMalformed) {
  // That is 1,048,576 levels. A parser that calls itself for each bracket without a limit would
  // run out of stack here, whereas this one has to return a value in which "/error" reads as
  // empty.
  const std::string nested = std::string(1 << 20, '[') + std::string(1 << 20, ']');
  EXPECT_EQ(answers::text(answers::parse(R"({"error":)" + nested + "}"), "/error"), "");
}

TEST(HttpBackend, PlainHttpGoesOnlyToThisMachine) {
  for (const char* url : {"https://db.example/x", "http://127.0.0.1:9/x", "http://[::1]/"}) {
    EXPECT_TRUE(is_trusted_url(url)) << url;
  }
  for (const char* url : {"", "http://db.example", "http://127.0.0.1@db.example", "http://127.0.0.1.db.example",
                          "file:///etc/passwd", "127.0.0.1"}) {
    EXPECT_FALSE(is_trusted_url(url)) << url;
  }
  Settings settings = FakeBackend().settings();
  settings.http.database_url = "http://db.example";
  // The settings are rejected while the game is being constructed, before any request could use
  // the address, and the message has to name the setting at fault.
  EXPECT_THAT([&] { Driver({.settings = settings}); },
              testing::ThrowsMessage<ContentError>(HasSubstr("http.database_url")));
}

}  // namespace
}  // namespace dz
