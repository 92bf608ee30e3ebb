/*
 * Builds the nodes of enemy bullets and of their impacts from one table of traits. The way a
 * bullet flies decides its component, its body's motion and its strike delay, and the way it is
 * carried decides how its picture turns. The impact reads the same table row, so the blast radius
 * that a bullet marks on the ground is the one its impact is built with.
 */
#include "battle/enemies/bullet_templates.h"

#include "battle/actors/player1.h"
#include "battle/enemies/bullet_e.h"
#include "battle/enemies/enemy_effects.h"
#include "battle/enemies/hazards.h"
#include "battle/flow/play_manager.h"
#include "battle/layers.h"
#include "engine/motion/ease.h"
#include "engine/physics/body.h"
#include "engine/render/sprites.h"
#include "presentation/behaviours/timers.h"

namespace dz {
namespace {

enum class Flight { straight, slides, turns, thrown, strikes };
/// How the picture is held.
enum class Carriage { points, spins, upright };

// One row per kind. Rows with a blast radius are those whose impact covers an area; their splat
// colour stays 0, since build_impact does not read it for them.
struct BulletKind {
  Flight flight;
  Carriage carriage;
  float radius;
  uint32_t splat_color;
  int type = 0;
  float blast_radius = 0;
};

// The rows must keep the order of EnemyBullet, whose value is the index. A new kind needs its row
// at the same place, and nothing checks the index.
constexpr BulletKind kKinds[EnemyBullet::kCount] = {
    {Flight::straight, Carriage::points, 0.18f, 0xff4d5e},                         // orb
    {Flight::straight, Carriage::points, 0.18f, 0xcfeaff},                         // ice
    {Flight::straight, Carriage::spins, 0.36f, 0xe08a4a, HitKind::kHeavy},         // rock
    {Flight::straight, Carriage::points, 0.24f, 0xe0409a, HitKind::kBlinding},     // ink
    {Flight::straight, Carriage::points, 0.22f, 0xe8f040, HitKind::kDefenceDown},  // acid
    {Flight::slides, Carriage::upright, 0.42f, 0xff8a30, Bullet_e::kPiercing},     // tornado
    {Flight::turns, Carriage::points, 0.22f, 0xffb347},                            // missile
    {Flight::straight, Carriage::spins, 0.38f, 0xff8a70, Bullet_e::kPiercing},     // blade
    {Flight::thrown, Carriage::spins, 0.28f, 0, 0, 1.7f},                          // bomb
    {Flight::thrown, Carriage::spins, 0.26f, 0, 0, 1.5f},                          // slime
    {Flight::strikes, Carriage::upright, 0, 0, 0, 1.2f},                           // lightning
    {Flight::straight, Carriage::points, 0.11f, 0xffb070},                         // needle
    {Flight::straight, Carriage::points, 0.26f, 0xff8a30},                         // fireball
    {Flight::thrown, Carriage::upright, 0.28f, 0, 0, 2.1f},                        // mine
    {Flight::straight, Carriage::upright, 0.62f, 0xff4d5e},                        // doom
};

constexpr float kStrikeDelay = 0.85f;
// How long the mine's blast warns before it goes off, counted from the impact and not from the
// throw.
constexpr float kMineFuse = 2.6f;
constexpr float kPuddleSeconds = 3.5f;
constexpr float kPuddleSlow = 0.9f;

/// A bullet's picture, which swells as the bullet appears. It is worked out only when it is drawn.
class BulletPicture : public Drawable {
 public:
  BulletPicture(Node& node, const Sprite& sprite, Carriage carriage, float swell_seconds)
      : Drawable(node), sprite_(sprite), carriage_(carriage), swell_seconds_(swell_seconds) {}

  // Age counts from each appearance, so a bullet that is shown again swells and spins from the
  // start.
  void on_enable() override { shown_at_ = scene().time().now; }

  void draw(Canvas& canvas, const DrawState& state) override {
    const auto age = static_cast<float>(scene().time().now - shown_at_);
    // Grows from half size to 1.25 times, fast at first: halfway through the swelling the ease
    // stands at 0.875, which gives about 1.16. After that the clamp holds it at 1.25.
    const float size = mix(0.5f, 1.25f, eased(Ease::out_cubic, clamp01(age / swell_seconds_))) / kPixelsPerUnit;
    // In degrees: a spinning picture makes one and a half turns a second. An upright one takes the
    // node's rotation back out, so it stays level whichever way the bullet heads, and sways by 9
    // to either side.
    const float angle = carriage_ == Carriage::points  ? 0
                        : carriage_ == Carriage::spins ? -540 * age
                                                       : 9 * std::sin(age * 16) - node().rotation();
    // The second axis is the first turned by a quarter, which makes a rotation with an even scale.
    const Vec2 axis = direction(angle) * size;
    canvas.sprite(sprite_, state.transform * Transform{axis, {-axis.y, axis.x}}, state.paint());
  }

 private:
  const Sprite& sprite_;
  Carriage carriage_;
  float swell_seconds_;
  double shown_at_ = 0;
};

}  // namespace

void build_bullet(Node& node, PlayManager& play, int kind) {
  const BulletKind& traits = kKinds[kind];
  const bool guided = traits.flight == Flight::slides || traits.flight == Flight::turns;
  const bool flies = guided || traits.flight == Flight::straight;
  node.tag = Tag::kEnemyBullet;
  node.sorting = Depth::kEnemyShots;
  // Bullets that fly are moved by physics, through an impulse or a velocity. Thrown and striking
  // ones have an attached body, as a tween moves them or they stand still.
  Body& body = node.add<Body>(BodyDef{
      .layer = Layer::kEnemyShot, .motion = flies ? Motion::dynamic : Motion::attached, .radius = traits.radius});

  Bullet_e* bullet = nullptr;
  if (guided) {
    GuideBullet_e& missile = node.add<GuideBullet_e>(play, body);
    missile.angle_flag = traits.flight == Flight::turns;
    bullet = &missile;
  } else {
    bullet = &node.add<Bullet_e>(play, body);
  }
  bullet->type = traits.type;
  bullet->blast_radius = traits.blast_radius;
  bullet->strike_delay = traits.flight == Flight::strikes ? kStrikeDelay : 0;
  // A guided bullet swells for exactly as long as it hangs without colliding, and lightning for as
  // long as its strike takes, so a full-sized picture means danger. For the rest the minimum of
  // 0.12 also keeps the division in draw away from zero.
  node.add<BulletPicture>(play.game.sprite("ebullet_", kind), traits.carriage,
                          guided ? GuideBullet_e::kDelay : std::max(bullet->strike_delay, 0.12f));
}

void build_impact(Node& node, PlayManager& play, int kind) {
  const float radius = kKinds[kind].blast_radius;
  switch (kind) {
    case EnemyBullet::kBomb:
      node.add<Blast>(play, radius, Blast::Look::fire);
      break;
    case EnemyBullet::kLightning:
      node.add<Blast>(play, radius, Blast::Look::lightning);
      break;
    case EnemyBullet::kMine: {
      Blast& blast = node.add<Blast>(play, radius, Blast::Look::fire);
      // The blast waits out the fuse, with the ticking mine drawn on the node that the blast
      // provides for it.
      blast.warning_seconds = kMineFuse;
      build_ticking_mine(blast.fuse);
      break;
    }
    case EnemyBullet::kSlime:
      // The area that slows is smaller than the puddle in the picture: 0.8 of 1.5 is 1.2, so
      // grazing the rim does nothing. The timer and the picture share their seconds, so both end
      // together.
      node.add<BulletSplash_e>(play, BodyDef{.radius = radius * 0.8f}).slow_amount = kPuddleSlow;
      node.add<CoolTimeHide>(kPuddleSeconds);
      build_puddle(node, radius, kPuddleSeconds);
      break;
    default:
      build_splat(node, Color::rgb(kKinds[kind].splat_color));
  }
}

}  // namespace dz
