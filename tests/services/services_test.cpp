/*
 * Launches the services on a headless platform and checks what they do when remote values, time,
 * ads or the user group arrive, fail or stay silent. Each test calls launch() first, which builds
 * a fresh Launch and runs it for half a second, and then switches the network, sets the device
 * clock or swaps in its own platform part. Replies come in through platform.poll(), which run()
 * calls before every frame, so a check on a reply has to follow one of the two.
 */
#include "services/services_fixture.h"

namespace dz {
namespace {

using testing::ElementsAre;

TEST_F(ServicesTest, RemoteValuesApplyOnlyAfterASuccessfulFetch) {
  // 4294967297 is 2^32 + 1, too wide for a 32-bit integer, and the flag must still count as set.
  // The 9 sent for ab_gr_cnt must leave that field at 2.
  launch({.remote_values{{{"ab_ortho_size", "9.5"}, {"ab_real_hard_flag", "4294967297"}, {"ab_gr_cnt", "9"}}}});
  FirebaseZorvelManager& firebase = game->services.firebase;
  float camera_size = 0;
  firebase.remote_hooks.set_camera_size = [&](float size) { camera_size = size; };
  const auto fetch = [&](bool online) {
    game->platform.set_network(online);
    firebase.InitRemoteValue();
    game->run();
  };

  // camera_size starts at 0, so 11 shows that a failed fetch calls the hook too, though not with
  // the remote 9.5. The monster keeps the 10 hp of the fixture's `monsters`; the later 20 is the
  // hp in `monsters_b`.
  fetch(false);
  EXPECT_EQ(camera_size, 11);
  EXPECT_EQ(game->data.data_so.monsters[0].hp, 10);

  game->data.myPlayerData.chapter_opened[11] = 1;
  fetch(true);
  EXPECT_EQ(camera_size, 9.5f);
  EXPECT_EQ(game->data.data_so.monsters[0].hp, 20);
  EXPECT_EQ(firebase.ab_gr_cnt, 2);

  game->data.myPlayerData.chapter_opened[12] = 1;
  fetch(true);
  EXPECT_EQ(camera_size, 13.2f);
}

TEST_F(ServicesTest, TheClockCountsGameTimeAndTrustsOnlyAPlausibleAnswer) {
  launch();
  ServerTime& clock = game->services.server_time;
  const auto fetch = [&](DateTime local) {
    game->device.set_local_time(local);
    clock.GetNetworkTime();
    // Asking sets the flag at once and only the poll below handles the reply, so a set flag can
    // also mean that an answer is still due.
    EXPECT_TRUE(clock.offlineFlag);
    game->platform.poll();
  };

  game->device.zone_offset = 9 * kSecondsPerHour;
  fetch(DateTime(2025, 6, 2));
  game->run(3);
  // Three seconds at normal speed and three at scale 0 make 00:00:03: the clock stands still while
  // game time does.
  game->scene.time().scale = 0;
  game->run(3);
  EXPECT_EQ(clock.Now.text(), "2025/06/02 00:00:03");
  EXPECT_FALSE(clock.offlineFlag);

  // A server's fallback is not the time: the clock goes on from the last one it trusted, and stays untrusted.
  game->scene.time().scale = 1;
  fetch(DateTime(1970, 1, 1));
  EXPECT_TRUE(clock.offlineFlag);
  EXPECT_EQ(clock.Now.text(), "2025/06/02 00:00:03");
  game->run(2);
  EXPECT_EQ(clock.Now.text(), "2025/06/02 00:00:05");
  game->platform.set_network(false);
  fetch(DateTime(2026, 1, 1));
  EXPECT_TRUE(clock.offlineFlag);
  EXPECT_EQ(clock.Now.year(), 2025);
}

TEST_F(ServicesTest, AClockThatStartedOfflineTriesAgainUntilItHasTheTime) {
  launch();
  ServerTime& clock = game->services.server_time;
  game->platform.set_network(false);
  clock.GetNetworkTime();
  game->run(5);
  EXPECT_TRUE(clock.offlineFlag);

  // Nobody asks again: no resume, no extraction.
  game->platform.set_network(true);
  game->run(60);
  EXPECT_FALSE(clock.offlineFlag);
  EXPECT_GE(clock.Now.year(), 2019);
}

/// A time service that answers only when told to.
struct HeldTime : NetworkTime {
  void fetch(Reply<DateTime> reply) override { held.push_back(std::move(reply)); }
  void fail(size_t index) { held[index]({{"no answer"}}); }

  // Answered replies stay in the list, so its size counts every question asked so far and an index
  // keeps naming the same question.
  std::vector<Reply<DateTime>> held;
};

TEST_F(ServicesTest, TheClockAsksAgainOnlyWhileOfflineAndWithNoQuestionOpen) {
  launch();
  ServerTime& clock = game->services.server_time;
  game->run(5);
  ASSERT_FALSE(clock.offlineFlag);
  auto owned = std::make_unique<HeldTime>();
  HeldTime& time = *owned;
  game->platform.network_time = std::move(owned);

  game->run(600);
  EXPECT_EQ(time.held.size(), 0u) << "online";

  // A resume and an extraction ask one after the other; the first fails, the second takes its time.
  clock.GetNetworkTime();
  clock.GetNetworkTime();
  time.fail(0);
  game->run(60);
  EXPECT_EQ(time.held.size(), 2u) << "while a question is open";

  // This closes the last open question and starts the wait: nothing after 19 seconds, a third
  // question by 21. That one is never answered, so another 60 seconds bring no fourth.
  time.fail(1);
  game->run(19);
  EXPECT_EQ(time.held.size(), 2u);
  game->run(2);
  EXPECT_EQ(time.held.size(), 3u);
  game->run(60);
  EXPECT_EQ(time.held.size(), 3u);
}

TEST_F(ServicesTest, ARewardIsGrantedAtOnceEvenWhenConsentFailed) {
  launch();
  ApplovinZorvelManager& ads = game->services.ads;
  ads.hooks.setRewardedAds = [](bool) { ADD_FAILURE() << "the ad service has started"; };
  game->platform.set_network(false);
  ads.request_consent();
  game->run(2);

  bool revived = false;
  // The flag is read inside the hook because it is set only while the reward is being granted; it
  // is down again when ShowRewardAd returns.
  ads.hooks.revive_event = [&] { revived = ads.revive_ads_ing; };
  ads.ShowRewardAd(Placement::revive);
  EXPECT_TRUE(revived);
  EXPECT_FALSE(ads.revive_ads_ing);
}

TEST_F(ServicesTest, FailedAdLoadsBackOffWhileTheButtonsComeBack) {
  launch();
  std::vector<long> load_times;
  bool usable = false;
  game->services.ads.hooks.setRewardedAds = [&](bool on) {
    usable = on;
    if (on) return;
    load_times.push_back(std::lround(std::floor(game->scene.time().now)));
    // The network goes down only here, once consent has passed and the first load is starting, so
    // that the loads fail but the consent does not.
    game->platform.set_network(false);
  };
  game->services.ads.request_consent();
  game->run(200);
  // The gaps are 2, 4, 8, 16, 32, 64 and 64 seconds: they double up to 64 and stay there. The next
  // load would fall at 254, after the run ends.
  EXPECT_THAT(load_times, ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
  EXPECT_TRUE(usable);
}

TEST_F(ServicesTest, OnlyEarlyChaptersAndKnownGroupsHaveEventsOfTheirOwn) {
  struct Recorder : Analytics {
    void send(const std::string& name, const EventParameters&) override { names.push_back(name); }
    std::vector<std::string> names;
  };
  launch();
  game->platform.analytics = std::make_unique<Recorder>();
  game->services.events.first_chapter_clear(14);
  game->services.events.first_chapter_clear(15);
  for (const char* group : {"20", "21", "\"5\""}) {
    game->platform.database->set("ab_user_group/user_group", group, [](const Outcome&) {});
    game->services.database.LoadUserGroup();
    game->run();
  }
  EXPECT_THAT(static_cast<Recorder&>(*game->platform.analytics).names,
              ElementsAre("chapter_clear_014", "user_group_20"));
}

}  // namespace
}  // namespace dz
