/*
 * Checks the layer between the game and the device: reading the settings file, opening addresses
 * and keeping the leaderboard. A headless device stands in for the real one and records the
 * addresses it was asked to open. Settings and scores live in a temporary folder, which lets later
 * launches find what earlier ones wrote.
 */
#include "platform/platform.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "platform/headless_device.h"
#include "support/temp_dir.h"

namespace dz {
namespace {

using testing::ElementsAre;

TEST(Settings, ReadsAFileAndNamesTheFieldThatIsWrong) {
  TempDir dir;
  const Settings settings = load_settings(dir.write(
      "s.json", R"({"platform":"ios","remote_values":{"ab_ortho_size":9.5},"links":{"store_page":"market://x"}})"));
  EXPECT_EQ(settings.platform, PlatformKind::ios);
  // Remote values are kept as text, so the number 9.5 becomes "9.5".
  EXPECT_THAT(settings.remote_values.entries, ElementsAre(testing::Pair("ab_ortho_size", "9.5")));
  EXPECT_EQ(settings.links.store_page, "market://x");

  // A fault is named by file and by the full path of the field. Misspelt names are refused and not
  // ignored.
  const std::pair<const char*, const char*> faults[] = {
      {R"({"platform":"toaster"})", "s.json: platform: expected one of desktop, android, ios"},
      {R"({"links":{"store_page":3}})", "s.json: links.store_page: expected a text"},
      {R"({"platfrom":"ios"})", "s.json: platfrom: unknown field"},
      {R"({"platform")", "s.json: not valid JSON"},
  };
  for (const auto& fault : faults) {
    EXPECT_THAT([&] { load_settings(dir.write("s.json", fault.first)); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
  }
}

TEST(Device, OpensOnlyWebAndStoreAddresses) {
  HeadlessDevice device({.platform = PlatformKind::android});
  // Only the last two may pass. The fourth has a good scheme but is turned down for its space.
  for (const char* url :
       {"", "file:///etc/passwd", "--help", "https://a.example/ b", "https://a.example", "market://x"}) {
    device.open_url(url);
  }
  EXPECT_THAT(device.opened_urls, ElementsAre("https://a.example", "market://x"));
}

TEST(Device, ADesktopOpensAStoreAddressAsItsWebPage) {
  HeadlessDevice device;
  // The id of the market address moves into the web page's query, and the itms-apps address only
  // changes its scheme to https.
  for (const char* url :
       {"market://details?id=com.example.other", "itms-apps://apps.apple.com/app/id123", "https://a.example"}) {
    device.open_url(url);
  }
  EXPECT_THAT(device.opened_urls, ElementsAre("https://play.google.com/store/apps/details?id=com.example.other",
                                              "https://apps.apple.com/app/id123", "https://a.example"));
}

TEST(Leaderboard, KeepsEachScoreOnceAcrossLaunchesBestFirst) {
  TempDir dir;
  HeadlessDevice device;
  // Each score is reported by a new Platform on the same folder, as in five launches. The 0 must
  // not be listed, and the second 50 must not appear twice.
  for (const int score : {50, 0, 90, 50, 70}) {
    Platform platform({}, dir.path, device);
    platform.leaderboard->report_score(score, [](const Outcome& outcome) { EXPECT_TRUE(outcome.ok()); });
    platform.poll();
  }
  Platform platform({}, dir.path, device);
  std::vector<int> shown;
  // The entries are checked right after show(), so it has to call this before it returns.
  platform.leaderboard->present = [&](const std::vector<Leaderboard::Entry>& entries) {
    for (const Leaderboard::Entry& entry : entries) shown.push_back(entry.score);
  };
  platform.leaderboard->show();
  EXPECT_THAT(shown, ElementsAre(90, 70, 50));
}

}  // namespace
}  // namespace dz
