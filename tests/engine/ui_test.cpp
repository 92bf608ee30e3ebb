/*
 * Lays out widgets in a scene, posts touches to it, and reads back rectangles, recorded taps and
 * the findings of inspect. Each touch is followed by one played frame, so a press, its moves and
 * its release are seen in separate frames. Rectangles are read after a refresh, which brings in
 * changes made since the last frame. Buttons made by the fixture write their names into one shared
 * list, which shows the taps that counted. Coordinates grow to the right and upwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/ui/inspect.h"
#include "engine/ui/joystick.h"
#include "engine/ui/widgets.h"
#include "support/frames.h"

namespace dz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEvent::Kind;

/// The game is paused throughout: the interface must not care.
class UiTest : public testing::Test {
 protected:
  UiTest() { scene_.time().scale = 0; }

  void run(int frames = 1) { play(scene_, static_cast<float>(frames) * kFrame); }
  void touch(TouchEvent::Kind kind, Vec2 point, int finger = 0) {
    scene_.input().post({kind, finger, point});
    run();
  }
  void tap(Vec2 point, int finger = 0) {
    touch(down, point, finger);
    touch(up, point, finger);
  }
  Rect rect(const Widget& widget) {
    ui_.refresh();
    return widget.screen_rect();
  }
  Button& button(Widget& parent, const std::string& name) {
    return parent.add<Button>(name, [this, name] { taps_.push_back(name); }).size(200, 100);
  }
  ScrollList& long_list() {
    ScrollList& list = ui_.add<ScrollList>().size(400, 400);
    for (int index = 0; index < 30; ++index) button(list, std::to_string(index));
    return list;
  }

  // Declared before ui_, whose initialiser already adds nodes to this scene; members are built in
  // the order of their declaration.
  Scene scene_;
  Ui& ui_ = scene_.root().add_child().add<Ui>();
  std::vector<std::string> taps_;
};

constexpr Vec2 kMiddle{360, 640};

TEST_F(UiTest, RowsAndColumnsShareOutTheirRoom) {
  Box& page = ui_.add<Box>().fill().as_column(10).pad(20);
  Box& bar = page.add<Box>().as_row(10).height(100);
  Box& fixed = bar.add<Box>().size(60);
  Box& one = bar.add<Box>().grow().fill_y();
  Box& two = bar.add<Box>().grow(2);
  Box& rest = page.add<Box>().grow().as_grid(3, 10).gravity(kTop);
  Box* cell = nullptr;
  for (int index = 0; index < 5; ++index) cell = &rest.add<Box>().height(50);
  Box& badge = fixed.add<Box>().size(10).at(kTopRight, {5, 5});

  // The padding leaves x from 20 to 700. Of those 680 the fixed box takes 60 and two gaps take 20,
  // so the growing boxes share 600 as 1 to 2: 200 and 400. The first starts at 20 + 60 + 10 = 90.
  EXPECT_EQ(rect(one), (Rect{{90, 1160}, {290, 1260}}));
  EXPECT_EQ(rect(two).size().x, 400);
  EXPECT_EQ(rect(rest), (Rect{{20, 20}, {700, 1150}}));
  // Three columns with two gaps make cells (680 - 20) / 3 = 220 wide. The fifth cell is the second
  // of the second row: x from 20 + 220 + 10 = 250, its top at 1150 - 50 - 10 = 1090.
  EXPECT_EQ(rect(*cell), (Rect{{250, 1040}, {470, 1090}}));
  EXPECT_EQ(rect(badge).centre(), rect(fixed).max);

  // A box hidden after keep_space still holds its 60, so its neighbour stays at 90. The second
  // growing box is hidden without it and gives up its width and its gap: 680 - 60 - 10 = 610, from
  // 90 to 700. The shift of 7 from home lasts through that new layout.
  fixed.keep_space().hide();
  EXPECT_EQ(rect(one).min.x, 90);
  one.node().set_position(one.home() + Vec2{0, 7});
  two.hide();
  EXPECT_EQ(rect(one), (Rect{{90, 1167}, {700, 1267}}));
}

TEST_F(UiTest, ARowRunsTheWayItsLanguageReads) {
  // A caption that fills its row from its language's side beside a time, as a season's banner has them, and a row
  // that gathers its children at its starting side.
  Box& banner = ui_.add<Box>().as_row(12).width(600);
  Label& caption = banner.add<Label>().leading().grow();
  Label& time = banner.add<Label>();
  Box& packed = ui_.add<Box>().as_row(10).width(600).gravity(kLeft);
  Box& first = packed.add<Box>().size(100, 40);
  Box& second = packed.add<Box>().size(50, 40);

  struct Reading {
    std::string language, caption, time;
    bool from_right;
  };
  for (const Reading& reading : {Reading{"en", "Season 131", "Ends in 2d 11h", false},
                                 Reading{"ar", "الموسم 131", "ينتهي بعد 2 ي 11 س", true}}) {
    SCOPED_TRACE(reading.language);
    Fonts::of(scene_).set_language(reading.language);
    caption.set_text(reading.caption);
    time.set_text(reading.time);
    const auto start = [&](const Widget& widget) {
      return reading.from_right ? rect(widget).max.x : rect(widget).min.x;
    };
    const auto end = [&](const Widget& widget) { return reading.from_right ? rect(widget).min.x : rect(widget).max.x; };

    EXPECT_EQ(start(caption), start(banner));
    EXPECT_EQ(end(time), end(banner));
    EXPECT_EQ(caption.block().lines().front().starts_right, reading.from_right);
    EXPECT_EQ(start(first), start(packed));
    // The first box is 100 wide and the gap 10, so the second starts 110 further on, to the left
    // where the row runs from the right.
    EXPECT_NEAR(start(second), start(packed) + (reading.from_right ? -110 : 110), 0.01f);
    EXPECT_THAT(inspect::backwards(ui_), IsEmpty());
  }

  // Words that read from the right, at the start of a row that runs from the left, end against what follows them.
  Fonts::of(scene_).set_language("en");
  EXPECT_THAT(inspect::backwards(ui_), ElementsAre("الموسم 131"));
}

TEST_F(UiTest, TheColumnStaysInTheSafeAreaOfAnyScreen) {
  Box& page = ui_.add<Box>().fill();
  scene_.screen() = {.size = {1440, 3360}, .inset_top = 120, .inset_bottom = 40};
  // 3360 less the insets of 120 and 40 leaves y from 40 to 3240. On the wide screen that follows,
  // a height of 640 gives a column of 640 * 720 / 1280 = 360, centred from 300 to 660.
  EXPECT_EQ(rect(page), (Rect{{0, 40}, {1440, 3240}}));
  scene_.screen() = {.size = {960, 640}};
  EXPECT_EQ(rect(page), (Rect{{300, 0}, {660, 640}}));
}

TEST_F(UiTest, LongTextsMakeRoomAndListsGiveWayFirst) {
  Box& window = ui_.add<Box>().as_column(0).width(300);
  Label& label = window.add<Box>().as_row().add<Label>("Short");
  ScrollList& list = window.add<ScrollList>();
  list.add<Box>().height(1200);
  const float one_line = rect(label).size().y;
  EXPECT_EQ(list.range(), 0);

  label.set_text("A text that is long enough to need several lines of this <b>narrow</b> window of ours");
  EXPECT_GT(rect(label).size().y, one_line * 2.5f);
  EXPECT_EQ(label.block().scale(), 1);
  // The window stops at the full height of 1280. The list gives up the room that the longer label
  // takes and scrolls instead, while the text keeps its scale.
  EXPECT_EQ(rect(window).size().y, 1280);
  EXPECT_GT(list.range(), 0);
  EXPECT_THAT(inspect::clipped(ui_), IsEmpty());

  label.size(100, 20);
  EXPECT_THAT(inspect::clipped(ui_), ElementsAre(testing::HasSubstr("this narrow window")));
  // What fits only by shrinking below legible counts as clipped too.
  label.set_text("Einstellungen");
  label.size(110, 60);
  EXPECT_THAT(inspect::clipped(ui_), ElementsAre("Einstellungen"));
  label.size(0, 0);
  EXPECT_THAT(inspect::clipped(ui_), IsEmpty());
}

TEST_F(UiTest, FadedTextAndOutlinedTextInADarkFaceAreFaint) {
  Box& column = ui_.add<Box>().as_column();
  Label& faded = column.add<Label>("faded");
  column.add<Label>("dark on its rim", TextStyle{.color = Color::rgb(0x3a3f52), .outline = 3});
  column.add<Label>("<color=#202040>dark</color> word", TextStyle{.outline = 3});
  column.add<Label>("light on its rim", TextStyle{.outline = 3});
  column.add<Label>("plain and dark", TextStyle{.color = Color::rgb(0x3a3f52)});
  column.node().tint.a = 0.5f;
  // The column's half-transparent tint reaches each label in it, so all five count, whatever their
  // own colours.
  EXPECT_EQ(inspect::faint(ui_).size(), 5u);

  column.node().tint.a = 1;
  // With the tint back at full, a label's own alpha still counts. Of the outlined labels the dark
  // ones are reported, even where markup darkens a single word. The plain dark one is not, as it
  // has no plate behind it.
  faded.set_alpha(0.5f);
  EXPECT_THAT(inspect::faint(ui_), ElementsAre("faded", "dark on its rim", "dark word"));
}

TEST_F(UiTest, PlainTextIsFaintOnAPlateItDoesNotStandOutFrom) {
  Box& plate = ui_.add<Box>().as_column().background(Color::rgb(0x2b3563));
  plate.add<Label>("light", TextStyle{.color = Color::rgb(0xf2f5ff)});
  plate.add<Label>("violet", TextStyle{.color = Color::rgb(0xc070ff)});
  plate.add<Label>("outlined violet", TextStyle{.color = Color::rgb(0xc070ff), .outline = 3});
  // Seen through a glass, the plate under it still counts; a label with a plate of its own counts against that.
  Box& glass = plate.add<Box>().as_column().background(kWhite.with_alpha(0.5f));
  // Half white over the plate's (43, 53, 99) mixes to about (149, 154, 177), too close to white
  // for white text.
  glass.add<Label>("white on the glass", TextStyle{.color = kWhite});
  plate.add<Label>("ink on its tag", TextStyle{.color = Color::rgb(0x10121f)}).background(Color::rgb(0xff4d5e));
  // Over no plate, or over one that lets what is behind show through, nothing is known of what lies behind.
  ui_.add<Box>()
      .as_column()
      .background(kBlack.with_alpha(0.4f))
      .add<Label>("over the world", TextStyle{.color = Color::rgb(0x3a3f52)});
  EXPECT_THAT(inspect::faint(ui_), ElementsAre("violet", "white on the glass"));
}

TEST_F(UiTest, OnlyAnUncoveredEnabledButtonTakesATap) {
  Button& play = button(ui_, "play");
  Box& cover = ui_.add<Box>().blocks().bleed().panel("cover");
  EXPECT_THAT(inspect::panels(ui_), ElementsAre("cover"));
  EXPECT_THAT(inspect::controls(ui_), IsEmpty());
  tap(kMiddle);

  cover.hide();
  touch(down, kMiddle);
  cover.show();
  touch(up, kMiddle);

  cover.hide();
  touch(down, kMiddle);
  // A release this far from its press is no tap, although 60 is less than half the button's width
  // of 200.
  touch(move, kMiddle + Vec2{60, 0});
  touch(up, kMiddle);

  play.interactable = false;
  EXPECT_FALSE(inspect::reach(ui_, "play"));
  tap(kMiddle);
  EXPECT_THAT(taps_, IsEmpty());

  play.interactable = true;
  touch(down, kMiddle);
  tap(kMiddle, 1);
  touch(up, kMiddle + Vec2{5, 5});
  EXPECT_THAT(taps_, ElementsAre("play"));

  // Only looking dull, it still answers, so that it can say why it cannot be done.
  play.dull = true;
  tap(kMiddle);
  EXPECT_THAT(taps_, ElementsAre("play", "play"));
}

TEST_F(UiTest, AButtonMayDestroyItself) {
  Button& once = button(ui_, "once");
  // The button goes away while its own on_tap is running, and the second tap lands where it used
  // to be.
  once.on_tap = [this] { ui_.clear(); };
  tap(kMiddle);
  tap(kMiddle);
  EXPECT_THAT(inspect::controls(ui_), IsEmpty());
}

TEST_F(UiTest, ADragScrollsOnAndIsNeverATap) {
  ScrollList& list = long_list();
  touch(down, kMiddle);
  for (int step = 1; step <= 6; ++step) touch(move, kMiddle + Vec2{0, step * 25});
  touch(up, kMiddle + Vec2{0, 150});
  const float released = list.scrolled();
  run(5);
  EXPECT_GT(list.scrolled(), released + 50);
  tap(kMiddle);      // Only stops it.
  tap({360, 1000});  // A row that has scrolled out of the list is here.
  EXPECT_THAT(taps_, IsEmpty());

  scene_.input().post_wheel(50, kMiddle);
  run();
  EXPECT_EQ(list.scrolled(), 0);
}

TEST_F(UiTest, ToolsReachControlsThatNeedScrolling) {
  ScrollList& list = long_list();
  EXPECT_EQ(inspect::controls(ui_).size(), 30u);
  EXPECT_EQ(list.scrolled(), 0);
  // To give a point that can be touched, reach first scrolls the last row into view. Listing the
  // controls before had left the list where it was.
  tap(inspect::reach(ui_, "29").value());
  EXPECT_THAT(taps_, ElementsAre("29"));
}

TEST_F(UiTest, TheStickWorksBesideButtonsAndLetsGoWhenCovered) {
  Joystick& stick = ui_.add<Joystick>(nullptr, nullptr).fill();
  button(ui_, "pause");
  Box& cover = ui_.add<Box>().fill().blocks().hidden();
  touch(down, {100, 100});
  // 400 to the right is further than the stick goes, so its value stops at 1. Holding it does not
  // keep a second finger from the button.
  touch(move, {500, 100});
  tap(kMiddle, 1);
  EXPECT_EQ(stick.value(), Vec2(1, 0));
  EXPECT_THAT(taps_, ElementsAre("pause"));

  cover.show();
  touch(move, {510, 100});
  EXPECT_FALSE(stick.on_joystick_flag());
  EXPECT_EQ(stick.value(), Vec2(0, 0));
  touch(up, {510, 100});

  cover.hide();
  stick.mode = Joystick::Mode::fixed;
  touch(down, stick.screen_point({0, -1}));
  EXPECT_EQ(stick.vertical(), -1);
}

TEST_F(UiTest, TypingReportsItsEndOnce) {
  Label& label = ui_.add<Label>();
  int completions = 0;
  label.type(
      "<color=red>0123456789</color>", [&] { ++completions; }, 20);
  run(25);
  EXPECT_TRUE(label.typing());
  run(10);
  // Typing was still going on after 25 frames. Whether it ended within the next 10 or ends with
  // this call, the callback may run only once.
  label.finish_typing();
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace dz
