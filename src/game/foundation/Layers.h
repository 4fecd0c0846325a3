#pragma once

#include "engine/scene/Layer.h"

/// What the game's layers stand for, and the masks that its queries use.
namespace game::Layers {

using engine::Layer;
using engine::LayerMask;

inline constexpr Layer kDefault{0};
inline constexpr Layer kUI{1};
inline constexpr Layer kSpecialMouseScrollUI{2};
inline constexpr Layer kSurface{3};       ///< Floors, table tops, shelf boards.
inline constexpr Layer kWall{4};          ///< The face of a wall that plants hang on.
inline constexpr Layer kBoundary{5};      ///< Nothing is set down outside these.
inline constexpr Layer kBlock{6};         ///< Nothing is set down inside these.
inline constexpr Layer kItem{7};          ///< One collider for each item, device, can and box.
inline constexpr Layer kPlant{8};         ///< One collider for each plant, as wide as its pot.
inline constexpr Layer kFoliage{9};       ///< A plant's leaves, and what reaches out of a thing: only take clicks.
inline constexpr Layer kZone{10};         ///< Sunlight and humidity.
inline constexpr Layer kZoneDetector{11}; ///< Travels with a carried plant and makes the zones show themselves.
inline constexpr Layer kPet{12};
inline constexpr Layer kTaskZone{13};

/// What is in a carried thing's way.
inline constexpr LayerMask kObstacles{kItem, kPlant, kBlock};
/// What takes pointer events in the room.
inline constexpr LayerMask kPointable{kItem, kPlant, kFoliage, kPet};

/// Tells the physics which layers report contacts. Once for each game; again does no harm.
void AllowContacts();

} // namespace game::Layers
