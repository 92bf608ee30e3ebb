/*
 * Lays out text with the real fonts and checks the outcome at several levels: parsed markup,
 * lines, glyph order, fitting and the pixels drawn. Layout tests build a TextBlock through the
 * fixture's fitted and look at its lines, glyphs, scale and clipped flag. Drawing tests render
 * into a Picture and compare the count and height of the lit pixels. Fonts belong to the scene, so
 * a language set on them affects blocks laid out later in the same test.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/inspect.h"
#include "support/frames.h"
#include "support/picture.h"

namespace dz {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
 protected:
  TextBlock fitted(std::string_view text, Vec2 box, TextStyle style = {}) {
    TextBlock block(Fonts::of(scene_), style);
    block.set_text(text);
    block.fit(box);
    return block;
  }

  static std::vector<std::u32string> lines(const TextBlock& block) {
    // A line holds a begin and an end index, the end exclusive, which count characters after the
    // tags are taken out. The text is parsed again here to turn them back into characters.
    const std::vector<StyledChar> chars = parse_markup(block.text());
    std::vector<std::u32string> found;
    for (const TextBlock::Line& line : block.lines()) {
      found.emplace_back();
      for (int index = line.begin; index < line.end; ++index) found.back() += chars[index].code;
    }
    return found;
  }

  Scene scene_;
};

TEST(Markup, TagsNestAndMalformedOnesAreText) {
  const auto chars = parse_markup("<color=#FF0000>a<size=40><b>b</b></size></color>c");
  // The tags themselves yield no characters, so a, b and c are left. The b has the styles of all
  // the tags around it, and c, after the last closing tag, has none.
  ASSERT_EQ(chars.size(), 3u);
  EXPECT_EQ(chars[1].color, kRed);
  EXPECT_EQ(chars[1].size, 40);
  EXPECT_TRUE(chars[1].bold);
  EXPECT_FALSE(chars[2].color || chars[2].bold || chars[2].size > 0);

  // A tag that is cut short or has an unusable value stays in the text as it was typed.
  for (const char* text :
       {"1 < 2 > 0", "<", "<color=#12>x", "<color=>", "<size=-3>", "<size=nan>", "<size=9x>", "<b"}) {
    EXPECT_EQ(strip_tags(text), text);
  }
  // A closing tag with nothing to close disappears, and so does an opening one that is never
  // closed. The first of two "<" is text, and the second starts the tag.
  EXPECT_EQ(strip_tags("</color>a<<b>b<color=orange>c"), "a<bc");
  // The first two bytes begin a three-byte UTF-8 character that never ends, and \xff is not valid
  // UTF-8 at all. With the "!" between them that makes three characters, and nothing is read past
  // the end.
  EXPECT_EQ(parse_markup("\xe3\x81!\xff").size(), 3u);
}

TEST_F(TextTest, BreaksLinesAsEachScriptDoes) {
  // The tags around "brave" take no room and cause no break, and the blank line between the two
  // newlines is kept as an empty one.
  EXPECT_THAT(lines(fitted("small <b>brave</b> robot\n\nok", {150, 500})),
              ElementsAre(U"small brave", U"robot", U"", U"ok"));
  // Four characters fit, but no line may start with a full stop.
  EXPECT_THAT(lines(fitted("小さな星。勇気", {108, 500})), ElementsAre(U"小さな", U"星。勇気"));
  // Korean breaks at the space. The second word goes down whole, although part of it might have
  // fitted on the first line.
  EXPECT_THAT(lines(fitted("작은 로봇입니다", {140, 500})), ElementsAre(U"작은", U"로봇입니다"));
}

TEST_F(TextTest, ArabicRunsRightToLeftWithItsNumbersLeftToRight) {
  // Lists character indices as they stand from left to right on the line. Glyphs next to each
  // other that belong to the same character count once.
  const auto order = [](const TextBlock& block) {
    std::vector<int> characters;
    for (const Glyph& glyph : block.glyphs()) {
      if (characters.empty() || characters.back() != glyph.character) characters.push_back(glyph.character);
    }
    return characters;
  };
  const TextBlock block = fitted("ضرر 25", {500, 100});
  // The letters are 0 to 2, the space is 3 and the digits are 4 and 5. Read from the right, the
  // letters come first, and the number to their left still runs 4, 5.
  EXPECT_THAT(order(block), ElementsAre(4, 5, 3, 2, 1, 0));
  EXPECT_TRUE(block.lines()[0].starts_right);
  EXPECT_FALSE(block.clipped());

  // The first letter decides where a line starts: H is Latin, so the line starts left even though
  // it ends in Arabic. A text without letters, such as 12:30, starts left as well.
  EXPECT_FALSE(fitted("HP ضرر", {500, 100}).lines()[0].starts_right);
  EXPECT_THAT(order(fitted("HP ضرر", {500, 100})), ElementsAre(0, 1, 2, 5, 4, 3));
  EXPECT_FALSE(fitted("12:30", {500, 100}).lines()[0].starts_right);
  // With Arabic as the reader's language, the line starts right whatever its first letter is, so
  // HP moves to the right end but keeps its own order.
  Fonts::of(scene_).set_language("ar");
  EXPECT_THAT(order(fitted("HP ضرر", {500, 100})), ElementsAre(5, 4, 3, 2, 0, 1));
  // To its reader, a number or a name in other letters starts where Arabic does, and keeps its own order.
  for (const char* text : {"+25%", "GOOGLE"}) {
    const TextBlock other = fitted(text, {500, 100});
    EXPECT_TRUE(other.lines()[0].starts_right) << text;
    EXPECT_TRUE(std::ranges::is_sorted(order(other))) << text;
  }
}

TEST_F(TextTest, ShrinksBeforeItCutsAWordAndOwnsUpWhenItCannotFit) {
  // A single word has no place to break, so it is scaled down until it fits on one line.
  const TextBlock word = fitted("Einstellungen", {120, 200});
  EXPECT_EQ(word.lines().size(), 1u);
  EXPECT_LT(word.scale(), 1);
  EXPECT_FALSE(word.clipped());

  EXPECT_TRUE(fitted("far too many words for so small a box", {80, 30}).clipped());
  EXPECT_TRUE(fitted("one line that may not wrap", {80, 300}, {.wrap = false}).clipped());
  // The box is ample for one character, so clipped also reports a character that cannot be shown.
  EXPECT_TRUE(fitted("\U0001F916", {500, 100}).clipped());
  EXPECT_TRUE(fitted("no room", {0, 0}).clipped());
}

TEST_F(TextTest, TellsHowSmallItIsDrawnAndWhetherAWordWasCut) {
  EXPECT_EQ(fitted("<size=18>small</size> print", {500, 100}).smallest_size(), 18);
  // With no characters to measure, the size of the style is the answer.
  EXPECT_EQ(fitted("", {500, 100}, {.size = 30}).smallest_size(), 30);

  // Two words in the same box and style: the shorter one fits in one piece once it is shrunk below
  // 18, while the longer one is cut into two lines and has to report that, even though all its
  // letters are there.
  const TextBlock word = fitted("Belohnungen", {104, 48}, {.size = 20, .bold = true});
  EXPECT_LT(word.smallest_size(), 18);
  EXPECT_FALSE(word.clipped());
  const TextBlock cut = fitted("Wachstumsfonds", {104, 48}, {.size = 20, .bold = true});
  EXPECT_EQ(cut.lines().size(), 2u);
  EXPECT_TRUE(cut.clipped());
  // A break at a newline or a space is not a cut.
  EXPECT_FALSE(fitted("a robot\nwith courage", {300, 100}).clipped());
}

TEST(Rects, ShiftIntoMovesOnlyAsFarAsItMust) {
  const Rect screen{{0, 40}, {720, 1280}};
  // The screen starts at y = 40, so a box from 0 to 30 moves down by 40. The last box is 1000 wide
  // on a screen of 720 and cannot fit, so it is centred: its middle goes from 400 to 360, a shift
  // of -40.
  const struct {
    Rect box;
    Vec2 shift;
  } cases[] = {{{{100, 100}, {200, 150}}, {0, 0}},
               {{{-30, 100}, {70, 150}}, {30, 0}},
               {{{680, 1270}, {780, 1300}}, {-60, -20}},
               {{{300, 0}, {400, 30}}, {0, 40}},
               {{{-100, 500}, {900, 520}}, {-40, 0}}};
  for (const auto& [box, shift] : cases) {
    EXPECT_EQ(box.shift_into(screen), shift) << box.min.x << ", " << box.min.y;
  }
}

TEST_F(TextTest, AFloatingNumberByTheEdgeOfTheScreenIsDrawnWhole) {
  const Screen& screen = scene_.screen();
  Picture picture(screen.size);
  // Takes a place in pixels. Dividing by kPixelsPerUnit cancels the scale of the transform used
  // for drawing, so the number appears at that pixel.
  const auto lit_pixels = [&](Vec2 place) {
    FloatingText numbers(scene_.root().add_child("numbers"));
    numbers.show(FloatingStyle::critical, place / kPixelsPerUnit, 88888);
    return picture
        .lit([&](Canvas& canvas) {
          numbers.draw(canvas, {.transform = {{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}}, .tint = kWhite});
        })
        .first;
  };

  const int whole = lit_pixels(screen.size * 0.5f);
  EXPECT_GT(whole, 500);
  // Four pixels from each edge, a number centred on its place would lose about half of itself. The
  // count must stay within a tenth of the one drawn in mid-screen.
  for (const Vec2 edge : {Vec2{screen.size.x - 4, 640}, Vec2{4, 640}, Vec2{360, screen.size.y - 4}, Vec2{360, 4}}) {
    EXPECT_NEAR(lit_pixels(edge), whole, whole / 10) << edge.x << ", " << edge.y;
  }
}

TEST_F(TextTest, TextInTheWorldKeepsItsSizeOnTheScreenWhateverTheCamerasSize) {
  WorldText& label = scene_.root().add_child("hp").add<WorldText>("1234", TextStyle{.size = 24, .outline = 3});
  FloatingText& numbers = scene_.root().add_child("numbers").add<FloatingText>();
  numbers.show(FloatingStyle::normal, {0, 0}, 4444);
  play(scene_, 0.3f);  // Popped up.

  for (const Vec2 size : {Vec2{720, 1280}, Vec2{1080, 1920}}) {
    scene_.screen().size = size;
    Picture picture(size);
    // Sizes are given for a screen 720 wide, so at 1080 everything is drawn 1.5 times as large.
    const float design = size.x / 720;
    std::vector<std::pair<int, int>> texts, floating;
    // The pixels of a unit from the tutorial's closest view to the widest one of the later chapters.
    for (const float pixels : {178.f, 58.f, 40.f}) {
      texts.push_back(picture.lit([&](Canvas& canvas) { label.draw(canvas, camera(size, pixels)); }));
      floating.push_back(picture.lit([&](Canvas& canvas) { numbers.draw(canvas, camera(size, pixels)); }));
    }
    // Each view is compared with the first one: lit pixels may differ by a fiftieth and the height
    // by one pixel, which leaves room for rounding but not for text that scales with the camera.
    for (const auto* drawn : {&texts, &floating}) {
      for (const auto& [lit, height] : *drawn) {
        EXPECT_NEAR(lit, drawn->front().first, drawn->front().first / 50) << size.x;
        EXPECT_NEAR(height, drawn->front().second, 1) << size.x;
      }
    }
    // The faces of digits are about three quarters of the size.
    EXPECT_NEAR(texts.front().second, 24 * 0.72f * design, 2 * design) << size.x;
  }
}

TEST_F(TextTest, TextInTheWorldIsLegibleOnlyLargeEnoughAndWithARimThatCarriesIt) {
  scene_.root().add_child().add<WorldText>("big", TextStyle{.size = 24, .color = kWhite, .outline = 3});
  scene_.root().add_child().add<WorldText>("small", TextStyle{.size = 18, .color = kWhite, .outline = 3});
  scene_.root().add_child().add<WorldText>("thin", TextStyle{.size = 24, .color = kWhite, .outline = 2.27f});
  scene_.root().add_child().add<WorldText>("dark", TextStyle{.size = 24, .color = Color::rgb(0x303040), .outline = 3});
  // The colour here comes from the markup while the style keeps its default, so the check has to
  // look at the characters and not at the style alone.
  scene_.root().add_child().add<WorldText>("<color=#303040>tinted</color>", TextStyle{.size = 24, .outline = 3});
  // Neither an empty text nor one on a hidden node may be reported, although the hidden one is
  // smaller than any other here.
  scene_.root().add_child().add<WorldText>("");
  scene_.root().add_child().add<WorldText>("gone", TextStyle{.size = 10}).node().hide();
  FloatingText& numbers = scene_.root().add_child().add<FloatingText>();
  // Goes through the first seven styles by number. None of them may turn up in the list below, so
  // the floating numbers have to be legible as well.
  for (int style = 0; style < 7; ++style) numbers.show(static_cast<FloatingStyle>(style), {0, 0}, 7);
  numbers.show(FloatingStyle::miss, {0, 0}, "MISS");
  EXPECT_THAT(inspect::illegible_in_world(scene_), ElementsAre("small", "thin", "dark", "tinted"));
}

TEST_F(TextTest, FloatingNumbersAreBoundedAndRunOnGameTime) {
  FloatingText& numbers = scene_.root().add<FloatingText>();
  for (int hit = 0; hit < 1000; ++hit) numbers.show(FloatingStyle::critical, {0, 0}, hit);
  // The bound is read from the first burst rather than written down here, so it can change as long
  // as it stays under 200.
  const int most = numbers.count();
  EXPECT_LT(most, 200);
  // At scale 0 a second passes without any number ageing. At scale 1 the same second is enough to
  // remove them all.
  for (const float scale : {0.f, 1.f}) {
    scene_.time().scale = scale;
    play(scene_, 1);
    EXPECT_EQ(numbers.count(), scale == 0 ? most : 0);
  }
}

}  // namespace
}  // namespace dz
