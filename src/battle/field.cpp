/*
 * Builds the battlefield: tiled ground, scattered props, a decorated edge and four solid walls.
 * The backdrop functions translate a chapter or mode into names of art and a seed, and
 * `Field::show` turns that into a fresh ground node. Walls and ground both take their size from
 * `area()`, which depends on the farming flag, so the flag has to be set before the ground is
 * shown. Scenery is laid out once at construction and then only drawn.
 */
#include "battle/field.h"

#include <array>

#include "battle/layers.h"
#include "engine/physics/body.h"
#include "engine/render/sprites.h"
#include "engine/scene/scene.h"

namespace dz {
namespace {

constexpr std::array kWorlds{"dunes", "marsh", "caves",   "tundra", "ruins",
                             "forge", "reef",  "factory", "hive",   "citadel"};
constexpr int kChaptersByDay = 5;
constexpr int kChaptersByNight = 3;
constexpr int kFirstNightChapter = 50;
constexpr int kChallengeGrounds = 3;

constexpr Vec2 kFieldSize{44, 44};
constexpr Vec2 kFarmingSize{26, 36};
constexpr float kCameraMargin = 3.5f;
/// Enough for a window that is wider than the farming dungeon.
constexpr float kGroundMargin = 12;
constexpr float kWallThickness = 8;
constexpr Color kNight{0.62f, 0.7f, 0.88f};

// Clamped, so chapters past the end of the list stay in the last world.
const char* world_name(int world) { return kWorlds[std::clamp(world, 0, count_of(kWorlds) - 1)]; }

/// The four strips that frame `area`.
std::array<Rect, 4> frame_around(Rect area, float thickness) {
  // The first two strips span the full outer width, corners included, and the other two fit
  // between them. Nothing overlaps, so translucent paint has the same strength all round.
  const Rect outer = area.grown(thickness);
  return {{{{outer.min.x, area.max.y}, outer.max},
           {outer.min, {outer.max.x, area.min.y}},
           {{outer.min.x, area.min.y}, {area.min.x, area.max.y}},
           {{area.max.x, area.min.y}, {outer.max.x, area.max.y}}}};
}

/// Swallows the enemy bullets that reach it, without an impact.
class Wall : public Component {
 public:
  using Component::Component;

  void on_trigger_enter(Body& other) override {
    // Hides the bullet's node and leaves it in existence; bodies with other tags are ignored here.
    if (other.tag() == Tag::kEnemyBullet) other.node().hide();
  }
};

/// What lies on the tiles: props inside the field, and a dark border of rocks and trees behind a lit line.
class Scenery : public Drawable {
 public:
  Scenery(Node& node, const Backdrop& backdrop, Rect area) : Drawable(node), area_(area) {
    // The same seed gives the same layout. Props and border draw from this one sequence in turn,
    // so a change in the number of draws for the props also rearranges the border.
    Random random(static_cast<uint64_t>(backdrop.seed) + 1);
    scatter_props("ground_" + backdrop.ground + "_prop_", random);
    line_border("ground_" + (backdrop.border.empty() ? backdrop.ground : backdrop.border) + "_edge_", random);
  }

  void draw(Canvas& canvas, const DrawState& state) override {
    const auto frame = [&](float thickness, Paint paint) {
      for (const Rect& strip : frame_around(area_, thickness)) canvas.fill(strip, state.transform, paint);
    };
    draw_pieces(props_, canvas, state);
    // Covers the ground outside the field, together with props that stick out over the edge. The
    // border pieces come last so that they stand in front of the dark and the line.
    frame(kGroundMargin, {Color::rgb(0x070812, 0.55f)});
    // The three bands all start at the edge of the field and differ in width, so they add up to a
    // glow that is strongest next to the line.
    for (const float glow : {0.7f, 0.45f, 0.25f}) frame(glow, {Color::rgb(0xa5b0d6, 0.07f), true});
    frame(0.09f, {Color::rgb(0xa5b0d6, 0.8f)});
    draw_pieces(border_, canvas, state);
  }

 private:
  struct Piece {
    // Borrowed from the scene's art, which must outlive the scenery.
    const Sprite* sprite;
    Vec2 position;
    Vec2 scale;
    float shade = 1;
  };

  static Vec2 mirrored_or_not(float scale, Random& random) { return {random.integer(0, 2) ? scale : -scale, scale}; }

  /// At most one in each cell of a grid, so that they neither clump nor leave a screen bare.
  void scatter_props(const std::string& prefix, Random& random) {
    constexpr int kKinds = 6;
    constexpr float kCell = 3.6f;
    const Rect inside = area_.grown(-0.6f);
    // The grid starts 0.6 inside the edge and the last cell may pass the far edge by up to 0.5.
    // The ordinary field, 44 across, gets 12 columns, starting at -21.4.
    for (float y = inside.min.y; y + kCell < area_.max.y + 0.5f; y += kCell) {
      for (float x = inside.min.x; x + kCell < area_.max.x + 0.5f; x += kCell) {
        if (random.integer(0, 100) < 28) continue;
        const Sprite& sprite = scene().art().sprite(prefix, random.integer(0, kKinds));
        // Staying 0.6 away from the cell's sides keeps the positions in neighbouring cells at
        // least 1.2 apart.
        const Vec2 position{x + random.real(0.6f, kCell - 0.6f), y + random.real(0.6f, kCell - 0.6f)};
        props_.push_back({&sprite, position, mirrored_or_not(random.real(0.6f, 0.95f), random)});
      }
    }
  }

  void line_border(const std::string& prefix, Random& random) {
    constexpr float kSpacing = 1.9f;
    const auto add = [&](Vec2 position, float shade) {
      const Sprite& sprite = scene().art().sprite(prefix, random.integer(0, 3) / 2);
      position += Vec2{random.real(-0.3f, 0.3f), random.real(-0.25f, 0.25f)};
      border_.push_back({&sprite, position, mirrored_or_not(random.real(0.8f, 1.1f), random), shade});
    };
    // Two rings, the outer one darker so that it recedes.
    for (const auto& [gap, shade] : {std::pair{1.75f, 0.9f}, {3.6f, 0.55f}}) {
      const Rect ring = area_.grown(gap);
      for (float x = ring.min.x; x <= ring.max.x + 0.5f; x += kSpacing) {
        add({x, ring.min.y}, shade);
        add({x, ring.max.y}, shade);
      }
      // Starts one spacing in and stops short of the top, because the rows above have already
      // filled the corners.
      for (float y = ring.min.y + kSpacing; y < ring.max.y - 0.5f; y += kSpacing) {
        add({ring.min.x, y}, shade);
        add({ring.max.x, y}, shade);
      }
    }
    // From the highest y to the lowest, so that nearer pieces are painted over those behind them.
    std::ranges::stable_sort(border_, std::greater{}, [](const Piece& piece) { return piece.position.y; });
  }

  static void draw_pieces(const std::vector<Piece>& pieces, Canvas& canvas, const DrawState& state) {
    for (const Piece& piece : pieces) {
      const Vec2 scale = piece.scale / kPixelsPerUnit;
      canvas.sprite(*piece.sprite, state.transform * Transform{{scale.x, 0}, {0, scale.y}, piece.position},
                    state.paint({piece.shade, piece.shade, piece.shade}));
    }
  }

  Rect area_;
  std::vector<Piece> props_;
  std::vector<Piece> border_;
};

}  // namespace

Backdrop chapter_backdrop(int chapter) {
  const bool night = chapter >= kFirstNightChapter;
  // Integer division groups the chapters: 12 / 5 gives world 2, "caves", and at night (53 - 50) /
  // 3 gives world 1, "marsh". Nights pass through the same worlds from the start.
  return {world_name(night ? (chapter - kFirstNightChapter) / kChaptersByNight : chapter / kChaptersByDay), night,
          chapter};
}

// All epic chapters share one ground; the border comes from the world whose index is the chapter
// itself, without grouping.
Backdrop epic_backdrop(int epic_chapter) { return {"epic", false, epic_chapter, world_name(epic_chapter)}; }

Backdrop challenge_backdrop(int tier) {
  return {"challenge_" + std::to_string(std::clamp(tier, 0, kChallengeGrounds - 1)), false, tier};
}

Backdrop gemmine_backdrop() { return {"mine"}; }
Backdrop farming_backdrop() { return {"farm"}; }

Field::Field(Node& world) : node_(world.add_child("field")) { node_.sorting = Depth::kGround; }

void Field::set_farming(bool farming) {
  farming_ = farming;
  // The old walls go first, or the field would keep both sets when its size changes.
  if (walls_) walls_->destroy();
  walls_ = node_.add_child("walls");
  for (const Rect& strip : frame_around(area(), kWallThickness)) {
    Node& wall = walls_->add_child("wall");
    wall.tag = Tag::kWall;
    wall.add<Wall>();
    // The box is given by size alone, so the node has to sit at the middle of its strip.
    wall.set_position(strip.centre());
    wall.add<Body>(BodyDef{.layer = Layer::kWall, .motion = Motion::fixed, .box = strip.size(), .solid = true});
  }
}

void Field::show(const Backdrop& backdrop) {
  // Builds walls for the current size if `set_farming` has not been called yet.
  if (!walls_) set_farming(farming_);
  if (current_bg_obj_) current_bg_obj_->destroy();
  Node& ground = node_.add_child("ground");
  current_bg_obj_ = ground;
  if (backdrop.night) ground.tint = kNight;
  // The tiles reach as far out as the dark frame of the scenery, 12 beyond the walkable area.
  ground.add<TiledSprite>(node_.scene().art().sprite("ground_" + backdrop.ground), area().grown(kGroundMargin));
  ground.add<Scenery>(backdrop, area());
}

Rect Field::area() const { return Rect::around({0, 0}, farming_ ? kFarmingSize : kFieldSize); }
// The ordinary field of 44 by 44 gives 51 by 51, which the tiles still cover.
Rect Field::camera_area() const { return area().grown(kCameraMargin); }

}  // namespace dz
