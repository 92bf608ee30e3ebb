/*
 * Builds a comic's pages and panels once, hidden or shown later by the manager that plays it. One
 * index ties a panel to its picture, its caption and its place, so the three sources must keep the
 * same order. A caller opens the comic, turns to a page, and then shows or fades in panels on it;
 * a panel is seen only while its page is the active one.
 */
#include "story/comic.h"

#include "engine/scene/scene.h"
#include "texts/common.h"

namespace dz {
namespace {

constexpr Vec2 kPageSize{672, 1116};
constexpr Color kPaper = Color::rgb(0xfff6dc);
constexpr float kGutter = 4;

Box& build_caption_box(Widget& panel, std::optional<float> speaker_x) {
  if (!speaker_x) return skin::column(panel).background(kPaper).pad(10, 5).fill_x().at(kBottom);
  Box& margin = skin::column(panel).pad(10).fill_x().at(kBottom);
  Box& balloon = skin::column(margin).background("comic_balloon").pad(12, 8);
  skin::image(balloon, "comic_balloon_tail", 32).at(kTop, {*speaker_x, 26});
  return balloon;
}

/// Where a panel's upper left corner lies on its page, which reads from the right where its language does. Only the
/// order of the panels turns; what each one shows does not.
Vec2 corner_on_page(const PanelPlace& place, float width, bool right_to_left) {
  // Mirrors the panel within the page's width: one 330 wide at x 342 moves to 672 - 342 - 330 = 0.
  // The y is negated because places count downwards and the layout counts upwards.
  return {right_to_left ? kPageSize.x - place.corner.x - width : place.corner.x, -place.corner.y};
}

Box& build_panel(Widget& page, const Sprite& picture, const PanelPlace& place, TextId caption) {
  const Vec2 size = picture.box.size();
  // Laid out from the left for now; open() sets the final corner, so that a change of language
  // between two showings is followed.
  Box& panel = skin::stack(page).size(size.x, size.y).at(kTopLeft, corner_on_page(place, size.x, false));
  panel.pad(kGutter).background(kPaper);
  skin::image(panel).fit(Image::Fit::stretch).fill().set_sprite(&picture);
  Label& words = skin::body(build_caption_box(panel, place.speaker_x), caption);
  words.font_size(size.y > kPageSize.y / 2 ? 34 : 22).bold().tinted(skin::kInk);
  return panel.enters(Entrance::pop);
}

}  // namespace

Comic::Comic(Widget& parent, std::string_view name, std::string_view pictures, TextId first_caption,
             std::span<const PanelPlace> places, skin::Action next_btn, skin::Action skip_intro)
    : root(skin::layer(parent, name).background(skin::kInk).bleed().blocks()), places_(places.begin(), places.end()) {
  skin::hotspot(root, "next_btn", std::move(next_btn)).still().fill();
  for (int index = 0; index < count_of(places); ++index) {
    // A page is made when the first panel that names it comes up, so pages must be numbered from 0
    // without gaps, and the panels listed page by page.
    if (places[index].page == count_of(page_objs)) {
      page_objs.push_back(skin::stack(root).size(kPageSize.x, kPageSize.y).at(kCentre, {0, 52}).ptr());
    }
    const Sprite& picture = root.scene().art().sprite(pictures, index);
    panels.push_back(&build_panel(*page_objs.back(), picture, places[index], first_caption + index));
  }
  skip_btn = skin::quiet_button(root, "skip_intro", Text::skip, std::move(skip_intro))
                 .min_size(180, 88)
                 .at(kBottomRight, {-24, 20})
                 .ptr();
}

void Comic::open() const {
  const bool right_to_left = Fonts::of(root.scene()).right_to_left();
  for (Box* page : page_objs) page->hide();
  for (int index = 0; index < count_of(panels); ++index) {
    Box& panel = *panels[index];
    panel.hide();
    panel.at(kTopLeft, corner_on_page(places_[index], panel.layout().size.x, right_to_left));
  }
  root.show();
}

void Comic::turn_to(int page) const {
  for (int index = 0; index < count_of(page_objs); ++index) page_objs[index]->set_active(index == page);
}

void Comic::show(std::initializer_list<int> shown) const {
  for (const int panel : shown) {
    panels[panel]->show();
    // Also makes whole a panel whose fade was stopped half way.
    panels[panel]->set_alpha(1);
  }
}

Routine Comic::fade_in(int panel, float step) const {
  panels[panel]->show();
  // The default step takes about 50 rounds. The step must be above 0, or the loop would not end;
  // the last line sets the full opacity that the loop stops short of.
  for (float alpha = 0; alpha < 1; alpha += step) {
    panels[panel]->set_alpha(alpha);
    co_await seconds(0.01f);
  }
  panels[panel]->set_alpha(1);
}

}  // namespace dz
