// RoundLayers: the round's screen, bottom first. Every sprite and canvas of the round names
// one of these, so a player always sees them stacked the same way:
//   Field         the paper world: sky, ground, heads, enemies, stars, shots
//   FieldEffects  what happens on the field: floating bonus points, star numbers, blood
//   RoundUI       the player's instruments: score, pause button, hearts, the star arrow
//   Banners       the level title and the mystery-box notification
//   Panels        pause, revive offer, results
//   Popups        catalogue page, rating request, short messages (each over a shade)
//   Curtain       the loading curtain, over everything
#pragma once

#include "platform/ui/DrawLayer.h"

namespace qm::RoundLayer {

inline constexpr DrawLayer Field = DrawLayer::World;
inline constexpr DrawLayer FieldEffects = DrawLayer::WorldEffects;
inline constexpr DrawLayer RoundUI = DrawLayer::Interface;
inline constexpr DrawLayer Banners = DrawLayer::Banners;
inline constexpr DrawLayer Panels = DrawLayer::Panels;
inline constexpr DrawLayer Popups = DrawLayer::Popups;
inline constexpr DrawLayer Curtain = DrawLayer::Curtain;

}  // namespace qm::RoundLayer
