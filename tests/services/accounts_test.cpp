/*
 * Takes the game through sign-ins, cloud saves, season reads and account deletions, and judges
 * them by the database text, the alert, the number of choices offered and the save left on the
 * device. Wrappers put around the real database or accounts hold back, fail or repeat answers, so
 * a test sets the order in which a request lands and its answer is heard. Many answers wait for
 * game->run(), so what stands before that call happens while a request is still under way. The
 * cloud and the device's store outlive launch(), which is how a test reaches a second session.
 */
#include "data/record_json.h"
#include "data/safe_records.h"
#include "services/credentials.h"
#include "services/services_fixture.h"
#include "texts/system.h"

namespace dz {
namespace {

/// Stands between the game and its database, and holds the answers to requests of one path made while `holding`,
/// until `release`: as a slow network would.
class LateAnswers : public Database {
 public:
  LateAnswers(std::unique_ptr<Database> real, std::string path) : real_(std::move(real)), path_(std::move(path)) {}

  // The read goes on to the real database and only the answer waits, so what release() delivers is
  // what the database said to that read, not what it holds by the time of delivery.
  void get(const std::string& path, Reply<std::optional<std::string>> reply) override {
    real_->get(path, hold(path, std::move(reply)));
  }
  void set(const std::string& path, const std::string& json, Done done) override { real_->set(path, json, done); }
  void remove(const std::string& path, Done done) override { real_->remove(path, done); }
  void replace(const std::string& path, const std::string& json, Check unchanged,
               Reply<std::optional<std::string>> reply) override {
    real_->replace(path, json, std::move(unchanged), hold(path, std::move(reply)));
  }

  /// Delivers what came meanwhile, in order. Returns how many answers that was.
  size_t release() {
    // The list is emptied before the answers run, since an answer may make the game ask again and
    // have that answer held too. The new one then waits for the next release, and is not counted
    // here.
    const std::vector<std::function<void()>> held = std::exchange(held_, {});
    for (const auto& answer : held) answer();
    return held.size();
  }

  bool holding = true;

 private:
  template <class T>
  Reply<T> hold(const std::string& path, Reply<T> reply) {
    // `holding` is read when the request is made: once it is set to false, new requests are
    // answered normally while those made earlier stay held.
    if (!holding || path != path_) return reply;
    return [this, reply](const Result<T>& result) { held_.push_back([reply, result] { reply(result); }); };
  }

  std::unique_ptr<Database> real_;
  std::string path_;
  std::vector<std::function<void()>> held_;
};

/// Stands between the game and its database. Once `armed`, the next write of a save is answered as failed at once,
/// as when the network drops it, but lands only at `land`, as a write delivered late does.
class FailsThenLands : public Database {
 public:
  explicit FailsThenLands(std::unique_ptr<Database> real) : real_(std::move(real)) {}

  void get(const std::string& path, Reply<std::optional<std::string>> reply) override { real_->get(path, reply); }
  void set(const std::string& path, const std::string& json, Done done) override { real_->set(path, json, done); }
  void remove(const std::string& path, Done done) override { real_->remove(path, done); }
  void replace(const std::string& path, const std::string& json, Check unchanged,
               Reply<std::optional<std::string>> reply) override {
    // One shot: the exchange clears `armed`, so the next replace goes through again. The failed
    // write's `unchanged` check is not asked, and its reply comes before this call returns.
    if (!std::exchange(armed, false)) return real_->replace(path, json, std::move(unchanged), std::move(reply));
    late_ = {path, json};
    reply({{"the network is unreachable"}});
  }

  void land() {
    // A plain set, with no check, overwrites whatever has been stored meanwhile. It needs a write
    // that was failed before, for otherwise the path is empty.
    real_->set(late_.first, late_.second, [](const Outcome&) {});
  }

  bool armed = false;

 private:
  std::unique_ptr<Database> real_;
  std::pair<std::string, std::string> late_;
};

/// Stands between the game and its accounts, and holds what the game hears of a deletion until `release`. A deletion
/// reaches the backend only if `reaches`; where the answer is lost on the way, the backend's own answer can still come
/// after it, at `answer_late`, as no answer ever should.
class HeldDeletions : public Auth {
 public:
  explicit HeldDeletions(std::unique_ptr<Auth> real) : real_(std::move(real)) {
    // The handler already set on the real accounts moves to this wrapper, and the real accounts
    // now report to session_changed() here, so news of the session passes through the outer
    // object.
    on_state_changed = std::exchange(real_->on_state_changed, [this] { session_changed(); });
  }

  void check_dependencies(Done done) override { real_->check_dependencies(done); }
  const User* current_user() const override { return real_->current_user(); }
  void sign_in(const Credential& credential, Reply<User> reply) override { real_->sign_in(credential, reply); }
  void cancel_sign_in() override { real_->cancel_sign_in(); }
  void confirm() override { real_->confirm(); }
  bool confirmed() const override { return real_->confirmed(); }
  void reauthenticate(const Credential& credential, Done done) override { real_->reauthenticate(credential, done); }
  void sign_out() override { real_->sign_out(); }
  void user_exists(const std::string& user_id, Reply<bool> reply) override { real_->user_exists(user_id, reply); }

  void delete_user(Done done) override {
    // Nothing is answered here; the game waits until release(). The answer starts as unreachable,
    // so a deletion that does not reach the backend gives the same failure whether or not it is
    // called lost.
    done_ = done;
    answer_ = Network::unreachable();
    if (reaches) real_->delete_user([this](const Outcome& outcome) { answer_ = outcome; });
  }

  /// Gives the game the backend's answer, or tells it that none came.
  void release(bool lost) { done_(lost ? Network::unreachable() : answer_); }
  void answer_late() { done_(answer_); }

  bool reaches = true;

 private:
  std::unique_ptr<Auth> real_;
  Done done_;
  Outcome answer_;
};

// Each test begins with a launched game. Signing in gives the user local-google or local-apple by
// provider, and the cloud helpers below work on the Google user's save alone.
struct Accounts : ServicesTest {
  void SetUp() override { launch(); }

  /// Puts `Between` between the game and its database.
  template <class Between, class... Args>
  Between& put_between(Args&&... args) {
    // The wrapper takes ownership of the real database and the game's platform that of the
    // wrapper, so the returned reference is good only as long as the platform keeps it.
    auto between = std::make_unique<Between>(std::move(game->platform.database), std::forward<Args>(args)...);
    Between& made = *between;
    game->platform.database = std::move(between);
    return made;
  }
  LateAnswers& hold_answers(const std::string& path) { return put_between<LateAnswers>(path); }

  void sign_in(void (FirebaseZorvelManager::*road)() = &FirebaseZorvelManager::googleLogin) {
    game->overlay = true;
    (game->services.firebase.*road)();
    game->run();
    EXPECT_FALSE(game->overlay);
  }

  void delete_account() {
    game->overlay = true;
    game->services.firebase.DeleteUserAsync();
  }

  /// The lobby's standard save point.
  void save_with_rubies(int ruby) {
    game->data.myPlayerData.ruby = ruby;
    game->data.savePlayerData();
    // The id is fixed, so after a sign-out this asks for a write that must not be made. The cloud
    // write may still be under way on return; in_cloud() or run() lets it finish.
    game->services.database.WriteUserData("local-google", game->data.GetPlayerDataString());
  }

  void put_in_cloud(const std::string& text) {
    // Goes past the game's services, which therefore learn nothing of it: this is how a test plays
    // another device.
    game->platform.database->set("users/local-google", text, [](const Outcome&) {});
  }

  std::string in_cloud() {
    std::string text;
    game->platform.database->get("users/local-google", [&](const auto& node) { text = node.value.value_or("none"); });
    // The lambda writes to a local, so the answer has to arrive in this run(); a node that does
    // not exist reads as "none".
    game->run();
    return text;
  }
};

TEST_F(Accounts, AFirstSignInUploadsTheSaveAndLastsAcrossLaunches) {
  sign_in();
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("user_id":"local-google")"));
  launch();
  save_with_rubies(5);
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":5,)"));
}

TEST_F(Accounts, TheCloudCopyIsNotWrittenBeforeThePlayerChooses) {
  const std::string copy = R"({"ruby":900})";
  put_in_cloud(copy);
  sign_in();
  // The sign-in found a copy, so a choice is open and this save stays on the device. The relaunch
  // ends the undecided session, hence the empty user id.
  save_with_rubies(1);
  launch();
  EXPECT_EQ(game->user_id(), "");
  save_with_rubies(2);
  EXPECT_EQ(in_cloud(), copy);

  sign_in();
  game->data.ChangeLocalData();
  save_with_rubies(game->data.myPlayerData.ruby + 1);
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":901,)"));
}

TEST_F(Accounts, ACopyThatAnotherDeviceWroteSinceGoesToTheChoice) {
  sign_in();
  put_in_cloud(R"({"ruby":900})");
  save_with_rubies(5);
  game->run();
  EXPECT_EQ(in_cloud(), R"({"ruby":900})");
  EXPECT_EQ(game->choices, 1);
  EXPECT_EQ(game->data.serverPlayerData.value().ruby, 900);

  launch();
  save_with_rubies(6);
  game->run();
  EXPECT_EQ(in_cloud(), R"({"ruby":900})") << "a choice that was never made is offered again";
  EXPECT_EQ(game->choices, 1);
  // SaveServer is the choice for the device's save: it replaces the copy of 900, after which
  // ordinary writes are accepted.
  game->services.database.SaveServer("local-google", game->data.GetPlayerDataString());
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":6,)"));
  save_with_rubies(7);
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":7,)")) << "once chosen, writes go on";
}

TEST_F(Accounts, ADeviceThatKeptNothingOfTheCloudAsksOnlyWhereTheCopiesDifferInWhatThePlayerHolds) {
  sign_in();
  save_with_rubies(5);
  // As an install from before the device kept what it had seen of the cloud.
  const auto earlier_install = [&] {
    game->platform.store.remove("cloud-copy-seen");
    launch();
    game->choices = 0;
  };
  earlier_install();
  // Device and cloud both stood at 5 at launch. The save of 6 is judged against that start, not
  // against its own 6, so nothing differs and it goes up.
  save_with_rubies(6);
  game->run();
  EXPECT_EQ(game->choices, 0) << "the cloud holds what the device held when it started";
  EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":6,)"));

  earlier_install();
  // Copied after the launch, so it holds the same rubies and chipsets as the device, and the edits
  // below are the only differences.
  PlayerData elsewhere = game->data.myPlayerData;
  elsewhere.musicVol = 1;
  elsewhere.play_cnt += 3;
  elsewhere.saved_date2 = "2026/03/01 00:00:00";
  put_in_cloud(to_json_text(elsewhere));
  save_with_rubies(6);
  game->run();
  EXPECT_EQ(game->choices, 0) << "another device changed only settings, tallies and clocks";
  EXPECT_EQ(from_json_text<PlayerData>(in_cloud(), "the cloud copy").musicVol, 3);

  earlier_install();
  elsewhere.chipset_plus[2] = 7;
  put_in_cloud(to_json_text(elsewhere));
  save_with_rubies(7);
  game->run();
  EXPECT_EQ(game->choices, 1) << "another device levelled a chipset up";
  EXPECT_EQ(from_json_text<PlayerData>(in_cloud(), "the cloud copy").chipset_plus[2], 7);
}

TEST_F(Accounts, ACopyTakenFromTheCloudKeepsWhatThisVersionDoesNotKnowAtTheNextWrite) {
  // On iOS no version gate stops the game once a newer version's copy is taken.
  for (const char* version : {"", "9.0.0"}) {
    put_in_cloud(std::string(R"({"ruby":900,"zz_later":[1,2,3],"app_version":")") + version + R"("})");
    sign_in();
    ASSERT_EQ(game->choices, 1);
    game->data.ChangeLocalData();
    save_with_rubies(901);
    EXPECT_THAT(in_cloud(),
                testing::AllOf(testing::HasSubstr(R"("ruby":901,)"), testing::HasSubstr(R"("zz_later":[1,2,3])")))
        << version;
    // Signed out, the next lap can put its copy in the cloud before the sign-in, which is what
    // raises exactly one choice.
    game->services.firebase.sign_out();
    game->choices = 0;
  }
}

TEST_F(Accounts, AWriteThatAnswersAfterTheAccountHasGoneOffersNoChoice) {
  for (const auto road : {&FirebaseZorvelManager::googleLogin, &FirebaseZorvelManager::appleLogin}) {
    game->platform.database->remove("users/local-google", [](const Outcome&) {});
    sign_in();
    game->choices = 0;
    put_in_cloud(R"({"ruby":900})");
    save_with_rubies(5);
    // The write will find 900 and be refused, but the account goes before run() can bring that
    // answer.
    game->services.firebase.sign_out();
    if (road == &FirebaseZorvelManager::appleLogin) game->services.firebase.appleLogin();
    game->run();
    EXPECT_EQ(game->choices, 0) << "the copy of an account that is no longer signed in";
    EXPECT_FALSE(game->data.serverPlayerData.has_value());
  }
}

TEST_F(Accounts, AWriteQueuedUnderOneSignInIsNotMadeUnderTheNext) {
  sign_in();
  save_with_rubies(5);
  // The first write is still under way, so this one queues behind it; the sign-out must drop it,
  // and the cloud stays at 5.
  save_with_rubies(6);
  game->services.firebase.sign_out();
  sign_in();
  EXPECT_EQ(from_json_text<PlayerData>(in_cloud(), "the cloud copy").ruby, 5);
}

TEST_F(Accounts, AWriteAnsweredOnlyOnceTheAccountIsBackIsNotTaken) {
  LateAnswers& late = hold_answers("users/local-google");
  for (const bool landed : {false, true}) {
    SCOPED_TRACE(landed ? "late success" : "late failure");
    late.holding = false;
    game->platform.database->remove("users/local-google", [](const Outcome&) {});
    game->services.firebase.sign_out();
    sign_in();
    game->choices = 0;

    late.holding = true;
    // Putting 900 first makes the write fail its check; putting it afterwards lets the write
    // succeed and then be replaced. Either way the next sign-in meets 900, while the write's
    // answer is still held.
    if (!landed) put_in_cloud(R"({"ruby":900})");
    save_with_rubies(5);
    if (landed) put_in_cloud(R"({"ruby":900})");
    late.holding = false;
    game->run();
    game->services.firebase.sign_out();
    sign_in();
    ASSERT_EQ(game->choices, 1);
    game->data.ChangeLocalData();

    // Exactly one answer is held, that of the write. The sign-in reads the same path, which is why
    // `holding` went back to false before it.
    ASSERT_EQ(late.release(), 1u);
    game->run();
    EXPECT_EQ(game->choices, 1) << "the answer belongs to a sign-in that is over";
    EXPECT_EQ(from_json_text<PlayerData>(in_cloud(), "the cloud copy").ruby, 900)
        << "nor is the write sent again under this one";
    save_with_rubies(901);
    game->run();
    EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":901,)"));
    EXPECT_EQ(game->choices, 1);
  }
}

TEST_F(Accounts, AWriteWhoseAnswerFailedIsStillTheDevicesOwnAfterASignInToTheSameAccount) {
  sign_in();
  FailsThenLands& network = put_between<FailsThenLands>();
  // The sign-in finds what this device wrote before, or what another device wrote since.
  for (const bool elsewhere : {false, true}) {
    SCOPED_TRACE(elsewhere ? "another device's copy" : "this device's copy");
    game->choices = 0;
    network.armed = true;
    save_with_rubies(2);
    game->run();
    if (elsewhere) put_in_cloud(R"({"ruby":900})");
    game->services.firebase.sign_out();
    sign_in();
    ASSERT_EQ(game->choices, 1) << "the sign-in offers the copy that it found";
    game->data.myPlayerData.ruby = 4;
    game->services.database.SaveServer("local-google", game->data.GetPlayerDataString());
    game->run();

    // The old write puts 2 over the chosen 4. The next save finds a text that is not the last one
    // written, yet must know it as the device's own and replace it with 5 unasked.
    network.land();
    save_with_rubies(5);
    game->run();
    EXPECT_EQ(game->choices, 1) << "the copy that landed late is this device's own";
    EXPECT_THAT(in_cloud(), testing::HasSubstr(R"("ruby":5,)"));
  }
}

TEST_F(Accounts, ACopyFarLargerThanASaveIsComparedAndOfferedAsAnyOther) {
  const std::string huge(1 << 20, 'x');
  for (const char* version : {"", "99.0"}) {
    SCOPED_TRACE(version);
    const auto copy = [&](int rubies) {
      return R"({"ruby":)" + std::to_string(rubies) + R"(,"app_version":")" + version + R"(","saved_date":")" + huge +
             R"("})";
    };
    game->platform.database->remove("users/local-google", [](const Outcome&) {});
    game->services.firebase.sign_out();
    game->choices = 0;
    put_in_cloud(copy(900));
    sign_in();
    ASSERT_EQ(game->choices, 1) << "at sign-in";
    EXPECT_EQ(game->data.serverPlayerData.value().ruby, 900);
    game->services.database.SaveServer("local-google", game->data.GetPlayerDataString());
    game->run();

    put_in_cloud(copy(901));
    save_with_rubies(5);
    game->run();
    EXPECT_EQ(game->choices, 2) << "at a save point";
    // Compared inside EXPECT_TRUE, so a failure does not print two texts of a megabyte.
    EXPECT_TRUE(in_cloud() == copy(901)) << "never replaced unasked";
  }
}

TEST_F(Accounts, ASeasonHistoryReadForOneAccountNeverFillsAnothers) {
  constexpr char kHistory[] = R"({"player_id":"local-google","seasonList":[]})";
  game->platform.database->set("season_user/local-google", kHistory, [](const Outcome&) {});
  sign_in();
  LateAnswers& late = hold_answers("season_user/local-google");
  RealtimeDatabase& database = game->services.database;
  database.LoadSeasonUserData("local-google");
  game->run();
  game->services.firebase.sign_out();
  sign_in(&FirebaseZorvelManager::appleLogin);
  // The Google user's history arrives with the Apple user signed in. It has to be dropped, leaving
  // the field at "wait" until a read for the new user is answered.
  ASSERT_EQ(late.release(), 1u);
  game->run();
  EXPECT_EQ(database.load_season_user_data, "wait") << "the answer came for an account that has gone";

  database.LoadSeasonUserData("local-apple");
  game->run();
  EXPECT_EQ(database.load_season_user_data, std::nullopt) << "the apple account has no history";
}

TEST_F(Accounts, AReadOfASeasonGivenUpNeverStandsForTheOneWaitedForNow) {
  constexpr char kLastWeek[] = R"({"season":130,"target":[1,2,3]})";
  constexpr char kThisWeek[] = R"({"season":131,"target":[4,5,6]})";
  game->platform.database->set("season/130", kLastWeek, [](const Outcome&) {});
  game->platform.database->set("season/131", kThisWeek, [](const Outcome&) {});
  LateAnswers& late = hold_answers("season/130");
  RealtimeDatabase& database = game->services.database;
  database.LoadSeasonData(130);
  game->run();
  // The popup gave up on that read; a week later it is opened again.
  database.LoadSeasonData(131);
  // Released before run(), so the read of 131 is still unanswered: the field must stay at "wait"
  // and not take last week's text. Only the path of 130 is held.
  ASSERT_EQ(late.release(), 1u);
  EXPECT_EQ(database.load_season_data, "wait");
  game->run();
  EXPECT_EQ(database.load_season_data, kThisWeek);
}

TEST_F(Accounts, AnUnreadableOrUnreachableCloudCopyIsKeptAndThePlayerTold) {
  put_in_cloud(R"({"ruby":)");
  sign_in();
  EXPECT_EQ(game->user_id(), "");
  EXPECT_EQ(game->alert, game->data.text(Text::cloud_save_unreadable));

  // The hook is called in the course of the sign-in, so the account is reached but the network is
  // gone by the time the cloud copy is read.
  game->services.firebase.hooks.refresh_config_panel = [&] { game->platform.set_network(false); };
  sign_in();
  EXPECT_EQ(game->user_id(), "");
  EXPECT_EQ(game->alert, game->data.text(Text::cloud_save_unreachable));
  sign_in();

  game->platform.set_network(true);
  save_with_rubies(1);
  EXPECT_EQ(in_cloud(), R"({"ruby":)");
}

TEST_F(Accounts, DeletingAGoogleAccountErasesTheSaveAndQuits) {
  sign_in();
  save_with_rubies(500);
  delete_account();
  game->run();
  EXPECT_EQ(game->alert, "Account deleted successfully.");
  EXPECT_TRUE(game->device.quit_requested());
  launch();
  EXPECT_EQ(game->user_id(), "");
  EXPECT_EQ(game->data.myPlayerData.ruby, 10);
}

TEST_F(Accounts, DeletingAnAppleAccountGoesOnAsAGuest) {
  game->data.myPlayerData.ruby = 500;
  sign_in(&FirebaseZorvelManager::appleLogin);
  delete_account();
  game->run();
  EXPECT_EQ(game->alert, game->data.text(Text::account_deleted));
  EXPECT_EQ(game->user_id(), "");
  EXPECT_EQ(game->data.myPlayerData.ruby, 500);
  EXPECT_FALSE(game->overlay || game->device.quit_requested());
}

TEST_F(Accounts, ADeletionThatCannotSignInAgainKeepsTheAccountAndSaysWhy) {
  for (const auto road : {&FirebaseZorvelManager::googleLogin, &FirebaseZorvelManager::appleLogin}) {
    game->platform.set_network(true);
    sign_in(road);
    const std::string user = game->user_id();
    game->alert.clear();
    // Deleting asks for a new sign-in first. Without a network that step fails, which has an alert
    // of its own.
    game->platform.set_network(false);
    delete_account();
    game->run();
    EXPECT_EQ(game->alert, game->data.text(Text::account_needs_sign_in)) << user;
    EXPECT_EQ(game->user_id(), user);
    EXPECT_FALSE(game->overlay || game->device.quit_requested());
  }
}

TEST_F(Accounts, ADeletionNeverHitsAnotherAccount) {
  sign_in();
  delete_account();
  // Changes the user without the service's doing, after the deletion was started for Google and
  // before run() carries it on. Deleting the current user now would hit the Apple account.
  game->platform.auth->sign_in({Provider::apple}, [](const Result<User>&) {});
  game->run();
  EXPECT_EQ(game->alert, "Account deletion failed.");
  EXPECT_EQ(game->user_id(), "local-apple");
  EXPECT_NE(in_cloud(), "none");
  EXPECT_FALSE(game->overlay);
}

/// The two roads of a deletion, and what each does once the account is gone.
struct DeletionRoad {
  const char* name;
  void (FirebaseZorvelManager::*sign_in)();
  // Also tells the roads apart in the checks: the quitting one resets the device's save and has
  // fixed English alerts, the other keeps the save and goes on as a guest.
  bool quits;
};
constexpr DeletionRoad kDeletionRoads[] = {{"google", &FirebaseZorvelManager::googleLogin, true},
                                           {"apple", &FirebaseZorvelManager::appleLogin, false}};

struct Deletions : Accounts {
  /// Signs in by `road`, with the deletions held, and starts deleting.
  HeldDeletions& start(const DeletionRoad& road, bool reaches = true) {
    launch();
    alerts = 0;
    HeldDeletions& held = put_between_accounts();
    held.reaches = reaches;
    sign_in(road.sign_in);
    game->data.myPlayerData.ruby = 500;
    // Counts the alerts as well as storing the text: the checks want exactly one, so a lost answer
    // and a late one must not both speak.
    game->services.firebase.hooks.show_alert = [this](const std::string& text) {
      game->alert = text;
      ++alerts;
    };
    delete_account();
    game->run();
    EXPECT_TRUE(game->overlay) << "nothing is known yet";
    EXPECT_EQ(alerts, 0);
    return held;
  }

  HeldDeletions& put_between_accounts() {
    auto between = std::make_unique<HeldDeletions>(std::move(game->platform.auth));
    HeldDeletions& made = *between;
    game->platform.auth = std::move(between);
    return made;
  }

  void expect_deleted(const DeletionRoad& road) {
    EXPECT_EQ(game->alert, road.quits ? "Account deleted successfully." : game->data.text(Text::account_deleted));
    EXPECT_EQ(game->user_id(), "");
    EXPECT_EQ(game->device.quit_requested(), road.quits);
    EXPECT_EQ(game->data.myPlayerData.ruby, road.quits ? PlayerData().ruby : 500);
    EXPECT_FALSE(game->overlay);
    EXPECT_EQ(alerts, 1);
  }

  void expect_kept(const DeletionRoad& road) {
    EXPECT_EQ(game->alert, road.quits ? "Account deletion failed." : game->data.text(Text::account_not_deleted));
    EXPECT_EQ(game->user_id(), road.quits ? "local-google" : "local-apple");
    EXPECT_FALSE(game->device.quit_requested());
    EXPECT_EQ(game->data.myPlayerData.ruby, 500);
    EXPECT_FALSE(game->overlay);
    EXPECT_EQ(alerts, 1);
  }

  int alerts = 0;
};

TEST_F(Deletions, ALostAnswerIsJudgedByWhetherTheAccountRemains) {
  for (const DeletionRoad& road : kDeletionRoads) {
    SCOPED_TRACE(road.name);
    {
      SCOPED_TRACE("the backend deleted it");
      // The answer is lost in both cases, so the game has to look the user up: gone means deleted,
      // still there means kept.
      start(road).release(true);
      game->run();
      expect_deleted(road);
    }
    {
      SCOPED_TRACE("the request never reached the backend");
      start(road, false).release(true);
      game->run();
      expect_kept(road);
    }
  }
}

TEST_F(Deletions, AnAccountSignedInToAgainAfterItsDeletionIsThereUntilDeletedAgain) {
  // Only the Apple road goes on in the same game, since the other quits; so the same wrapper
  // serves a second deletion.
  const DeletionRoad& apple = kDeletionRoads[1];
  HeldDeletions& held = start(apple);
  held.release(true);
  game->run();
  expect_deleted(apple);

  sign_in(apple.sign_in);
  // This deletion gets nowhere, so the look-up finds the user. The earlier success for the same id
  // must not be taken for this one.
  held.reaches = false;
  alerts = 0;
  delete_account();
  game->run();
  held.release(true);
  game->run();
  expect_kept(apple);
}

TEST_F(Deletions, ALookUpThatIsNotAnsweredEitherSaysFailed) {
  for (const DeletionRoad& road : kDeletionRoads) {
    SCOPED_TRACE(road.name);
    HeldDeletions& held = start(road);
    // With the network down, the look-up fails as well. The backend did get the deletion, but the
    // game cannot know, so it reports failure and keeps the device's save.
    game->platform.set_network(false);
    held.release(true);
    game->run();
    EXPECT_EQ(game->alert, road.quits ? "Account deletion failed." : game->data.text(Text::account_not_deleted));
    EXPECT_EQ(alerts, 1);
    EXPECT_FALSE(game->overlay || game->device.quit_requested());
    EXPECT_EQ(game->data.myPlayerData.ruby, 500);
    game->platform.set_network(true);
  }
}

TEST_F(Deletions, AnAnswerAfterTheLookUpChangesNothing) {
  for (const DeletionRoad& road : kDeletionRoads) {
    SCOPED_TRACE(road.name);
    for (const bool success : {true, false}) {
      SCOPED_TRACE(success ? "late success" : "late failure");
      // `success` decides whether the deletion reaches the backend, and so both what the look-up
      // finds and what the late answer says.
      HeldDeletions& held = start(road, success);
      held.release(true);
      game->run();
      held.answer_late();
      game->run();
      success ? expect_deleted(road) : expect_kept(road);
    }
  }
}

TEST_F(Accounts, AppleGetsTheHashOfTheNonceThatTheBackendGets) {
  struct EchoingApple : AppleSignIn {
    // The token returned is the very hash that was passed in, so comparing id_token with the hash
    // of raw_nonce shows that the two sides got matching halves.
    void login(const std::string& hashed_nonce, Reply<std::string> reply) override { reply({{}, hashed_nonce}); }
  };
  game->platform.apple = std::make_unique<EchoingApple>();
  Credential credential;
  ask_credential(game->platform, Provider::apple, [&](const Result<Credential>& result) { credential = result.value; });
  EXPECT_THAT(credential.raw_nonce, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(credential.id_token, GenerateSHA256NonceFromRawNonce(credential.raw_nonce));
  // The well-known SHA-256 digest of "abc" ties the function to the standard; the check above
  // would pass with any hash used on both sides.
  EXPECT_EQ(GenerateSHA256NonceFromRawNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Accounts, SeasonReadsTellAMissingNodeFromAFailure) {
  sign_in();
  RealtimeDatabase& database = game->services.database;
  database.LoadSeasonData(233);
  database.LoadSeasonUserData(game->user_id());
  EXPECT_EQ(database.load_season_data, "wait");
  game->run();
  // A missing season still yields a readable one, its targets all below kFirstFarmingStage; a
  // missing user history gives an empty optional, and a read without a network gives "failed".
  EXPECT_THAT(read_season(*database.load_season_data).value().target, testing::Each(testing::Lt(kFirstFarmingStage)));
  EXPECT_EQ(database.load_season_user_data, std::nullopt);

  game->platform.set_network(false);
  database.LoadSeasonData(233);
  game->run();
  EXPECT_EQ(database.load_season_data, "failed");
}

}  // namespace
}  // namespace dz
