#include "engine/render/art.h"

#include <nlohmann/json.hpp>

#include "engine/core/files.h"

namespace dz {
namespace {

/// The manifest's rectangles are left, top, right, bottom with +y down.
Rect read_rect(const std::vector<float>& row, size_t at) {
  return {{row.at(at), -row.at(at + 3)}, {row.at(at + 2), -row.at(at + 1)}};
}

/// A row is: page; x, y, width and height on it; the quad; the box; and for a panel its four borders.
void read_sprite(const std::vector<float>& row, const std::deque<Texture>& pages, Sprite& sprite) {
  sprite.texture = &pages.at(static_cast<size_t>(to_int(row.at(0))));
  sprite.quad = read_rect(row, 5);
  sprite.box = read_rect(row, 9);
  const Vec2 page{sprite.texture->width, sprite.texture->height};
  sprite.uv = {Vec2{row[1], row[2] + row[4]} / page, Vec2{row[1] + row[3], row[2]} / page};
  if (row.size() < 17) return;
  sprite.slice_min = {row[13], row[16]};
  sprite.slice_max = {row[15], row[14]};
}

void cover(Rect& area, Rect more) {
  area.min = {std::min(area.min.x, more.min.x), std::min(area.min.y, more.min.y)};
  area.max = {std::max(area.max.x, more.max.x), std::max(area.max.y, more.max.y)};
}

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

}  // namespace dz
