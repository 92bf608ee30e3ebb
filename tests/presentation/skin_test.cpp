/*
 * Measures the palette's text colours against the surfaces behind them, and checks that captions
 * change with the language of the loaded data until they are given a text of their own.
 */
#include "presentation/skin.h"

#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "platform/headless_device.h"
#include "platform/key_value_store.h"
#include "support/small_assets.h"

namespace dz {
namespace {

TEST(Palette, EachTextColourReadsOnWhatCarriesIt) {
  // Contrast runs from 1, a colour on itself, to 21, black on white; 4.5 is the usual floor for
  // body text.
  EXPECT_NEAR(contrast(kBlack, kWhite), 21, 0.01f);
  EXPECT_EQ(contrast(skin::kGold, skin::kGold), 1);

  // An outlined face is carried by its ink rim; a plain text by a dark plate; a tag's ink by its colour.
  const Color kPlates[] = {skin::kPanel, skin::kRaised, skin::kInk};
  for (int grade = 0; grade <= skin::kTopGrade; ++grade) {
    const Color face = skin::grade_color(grade);
    EXPECT_GE(contrast(face, skin::kInk), 4.5f) << grade;
  }
  for (const Color face : {skin::kText, skin::kQuiet, skin::kGold, skin::kGood, skin::kAccent, skin::kDanger,
                           skin::kBlue, skin::kViolet}) {
    EXPECT_GE(contrast(face, skin::kInk), 4.5f);
  }
  // On the plates, danger and violet are tested through their text variants, while against the ink
  // above the plain colours are used.
  for (const Color face : {skin::kText, skin::kQuiet, skin::kGold, skin::kGood, skin::kAccent, skin::kDangerText,
                           skin::kBlue, skin::kVioletText}) {
    for (const Color plate : kPlates) EXPECT_GE(contrast(face, plate), 4.5f);
  }
  for (int grade = 0; grade <= skin::kTopGrade; ++grade) {
    for (const Color plate : kPlates) EXPECT_GE(contrast(skin::grade_text_color(grade), plate), 4.5f) << grade;
  }
}

TEST(Skin, CaptionsFollowTheLanguageUntilTheyAreGivenAnotherText) {
  SmallAssets assets;
  KeyValueStore store{assets.path + "/data"};
  HeadlessDevice device{{.system_language = "en_GB"}};
  Scene scene;
  DataManager data{store, device, scene.random(), assets.path};
  // The British English device reads entry 1; switching to "ko" below reads entry 6.
  data.lan_so[1].uILanguageData = {.ui_obj = {"Hello"}};
  data.lan_so[6].uILanguageData = {.ui_obj = {"안녕"}};
  Ui& ui = scene.root().add_child().add<Ui>();
  ui.node().add<Skin>(data);

  constexpr TextId kHello{TextList::ui_obj, 0};
  // This caption is made before LoadStaticData() and must still read Hello.
  skin::body(ui, kHello);
  data.LoadStaticData();
  skin::body(ui, kHello).set_text("42");
  // A destroyed caption must drop out of the language change, which would otherwise write to a
  // node that is gone.
  skin::body(ui, kHello).node().destroy();
  skin::body(ui, kHello);
  EXPECT_THAT(inspect::texts(ui), testing::ElementsAre("Hello", "42", "Hello"));

  data.myPlayerData.language_code = "ko";
  data.LoadLanguageData();
  scene.step(0.02f);
  EXPECT_THAT(inspect::texts(ui), testing::ElementsAre("안녕", "42", "안녕"));
  EXPECT_EQ(Fonts::of(scene).language(), "ko");
}

}  // namespace
}  // namespace dz
