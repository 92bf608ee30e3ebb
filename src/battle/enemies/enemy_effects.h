#pragma once

#include "engine/scene/node.h"

// Pictures only: each function fills a node with something that plays whenever the node is shown.

namespace dz {

/// How long the picture of a blast lasts.
inline constexpr float kBlastSeconds = 0.5f;

void build_explosion(Node& node, float radius);
void build_quake(Node& node, float radius);
void build_lightning(Node& node, float radius);
/// `size` is its length and its width.
void build_ray(Node& node, Vec2 size, float seconds);
void build_whirl(Node& node, float radius);
void build_aura(Node& node, float radius);
void build_shield(Node& node, float radius);
void build_puddle(Node& node, float radius, float seconds);
void build_ticking_mine(Node& node);
void build_snore(Node& node);

// These hide their node when they are over.
void build_splat(Node& node, Color color);
void build_heal_sparkle(Node& node);
/// For a monster of radius 1.
void build_death_burst(Node& node);
void build_puff(Node& node);

}  // namespace dz
