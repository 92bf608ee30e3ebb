/*
 * Loads the art manifest into named sprites and reads a sprite's middle colour back from its
 * pixels. The constructor fills pages first, then plain sprites, then rigs, because sprites point
 * at pages and rig parts point at sprites. Those pointers stay valid while the containers grow,
 * since neither a deque's push_back nor a map's insertion moves existing elements. Name lookups
 * throw ContentError when nothing matches, and pixels decoded from a page's file are cached for
 * the next query.
 */
#include "engine/render/art.h"

#include <SDL_image.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace dz {
namespace {

/// The manifest's rectangles are left, top, right, bottom with +y down.
Rect read_rect(const std::vector<float>& row, size_t at) {
  // Negating y swaps top and bottom, so the bottom edge gives the minimum: 3, 4, 13, 24 becomes
  // (3, -24) to (13, -4).
  return {{row.at(at), -row.at(at + 3)}, {row.at(at + 2), -row.at(at + 1)}};
}

/// A row is: page; x, y, width and height on it; the quad; the box; and for a panel its four borders.
void read_sprite(const std::vector<float>& row, const std::deque<Texture>& pages, Sprite& sprite) {
  sprite.texture = &pages.at(static_cast<size_t>(to_int(row.at(0))));
  sprite.quad = read_rect(row, 5);
  sprite.box = read_rect(row, 9);
  const Vec2 page{sprite.texture->width, sprite.texture->height};
  // Texture rows run downwards, so uv.min takes the picture's lower edge and its y is the larger
  // one: on a 100 x 200 page, a picture at 10, 20 sized 30 x 40 gets (0.1, 0.3) to (0.4, 0.1).
  sprite.uv = {Vec2{row[1], row[2] + row[4]} / page, Vec2{row[1] + row[3], row[2]} / page};
  if (row.size() < 17) return;
  // The row lists borders as left, top, right, bottom, hence the crossed indices.
  sprite.slice_min = {row[13], row[16]};
  sprite.slice_max = {row[15], row[14]};
}

void cover(Rect& area, Rect more) {
  area.min = {std::min(area.min.x, more.min.x), std::min(area.min.y, more.min.y)};
  area.max = {std::max(area.max.x, more.max.x), std::max(area.max.y, more.max.y)};
}

// A parent must stand before its children in the rows, since only parts already read are searched;
// its rig_position is then complete. A parent at (10, 5) with a child at x 3, y 2 in the manifest
// puts the child at (13, 3).
void read_rig(const nlohmann::json& rows, const Art& art, Sprite& rig) {
  for (const nlohmann::json& row : rows) {
    Sprite::Part part{.name = row.at("name"), .position = {row.at("x").get<float>(), -row.at("y").get<float>()}};
    part.rig_position = part.position;
    for (int index = 0; index < count_of(rig.parts); ++index) {
      if (row.at("parent") != rig.parts[index].name) continue;
      part.parent = index;
      part.rig_position += rig.parts[index].rig_position;
    }
    if (const std::string name = rig.name + "." + part.name; art.has(name)) {
      part.sprite = &art.sprite(name);
      cover(rig.quad, {part.sprite->quad.min + part.rig_position, part.sprite->quad.max + part.rig_position});
    }
    rig.parts.push_back(std::move(part));
  }
  rig.box = rig.quad;
}

}  // namespace

Art::Art(const std::string& assets) {
  const std::string path = assets + "/art/art.json";
  try {
    const auto manifest = nlohmann::json::parse(read_file(path));
    for (const auto& page : manifest.at("pages")) {
      pages_.push_back({page.at("width"), page.at("height"), assets + "/art/" + page.at("file").get<std::string>()});
    }
    for (const auto& [name, row] : manifest.at("sprites").items()) {
      read_sprite(row, pages_, sprites_[name] = {.name = name});
    }
    for (const auto& [name, rows] : manifest.at("rigs").items()) read_rig(rows, *this, sprites_[name] = {.name = name});
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(path + ": " + error.what());
  }
}

const Sprite& Art::sprite(std::string_view name) const {
  const auto entry = sprites_.find(name);
  if (entry == sprites_.end()) throw ContentError("no sprite is named " + std::string(name));
  return entry->second;
}

const Sprite& Art::sprite(std::string_view prefix, int number) const {
  return sprite(std::string(prefix) + std::to_string(number));
}

Color Art::middle_color(const Sprite& sprite) const {
  const Texture* page = sprite.texture;
  if (!page) return {0, 0, 0, 0};
  std::vector<uint8_t>* pixels = &read_[page];
  if (pixels->empty() && !page->file.empty()) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> image(IMG_Load(page->file.c_str()), SDL_FreeSurface);
    if (!image || image->format->format != SDL_PIXELFORMAT_RGBA32 || image->w != page->width) {
      throw ContentError(page->file + ": is missing or is not the atlas that was baked");
    }
    for (int row = 0; row < image->h; ++row) {
      // A surface's pitch can exceed its width in bytes, so rows are copied one at a time to leave
      // them tightly packed for the lookup below.
      const auto* line = static_cast<const uint8_t*>(image->pixels) + static_cast<ptrdiff_t>(row) * image->pitch;
      pixels->insert(pixels->end(), line, line + image->w * 4);
    }
  } else if (pixels->empty()) {
    pixels = const_cast<std::vector<uint8_t>*>(&page->pixels);
  }
  const Vec2 middle = sprite.uv.centre();
  const int column = std::clamp(to_int(middle.x * static_cast<float>(page->width)), 0, page->width - 1);
  const int row = std::clamp(to_int(middle.y * static_cast<float>(page->height)), 0, page->height - 1);
  const uint8_t* texel = pixels->data() + (static_cast<ptrdiff_t>(row) * page->width + column) * 4;
  const float alpha = static_cast<float>(texel[3]) / 255;
  // A file holds straight colours, and pixels in memory premultiplied ones.
  const float undo = page->file.empty() && alpha > 0 ? 1 / alpha : 1;
  return {texel[0] / 255.f * undo, texel[1] / 255.f * undo, texel[2] / 255.f * undo, alpha};
}

}  // namespace dz
