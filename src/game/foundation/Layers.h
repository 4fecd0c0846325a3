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
inline constexpr Layer kWallVolume{5};    ///< The space before it, where a plant changes its pot.
inline constexpr Layer kSupport{6};       ///< What a wall pot brings along to stand on.
inline constexpr Layer kBoundary{7};      ///< Nothing is set down outside these.
inline constexpr Layer kBlock{8};         ///< Nothing is set down inside these.
inline constexpr Layer kItem{9};          ///< One collider for each item, device, can and box.
inline constexpr Layer kPlant{10};        ///< One collider for each plant.
inline constexpr Layer kZone{11};         ///< Sunlight and humidity.
inline constexpr Layer kZoneDetector{12}; ///< Travels with a carried plant and makes the zones show themselves.
inline constexpr Layer kControl{13};      ///< The handles of the carry gizmo.
inline constexpr Layer kPet{14};
inline constexpr Layer kTaskZone{15};

/// What a carried thing follows under the pointer.
inline constexpr LayerMask kClearSurfaces{kSurface};
/// What a plant on a wall follows under the pointer.
inline constexpr LayerMask kSurfacesAndWalls{kSurface, kWall};
/// What holds a plant.
inline constexpr LayerMask kPlantSupports{kSurface, kSupport};
/// What is in a carried thing's way.
inline constexpr LayerMask kObstacles{kItem, kPlant, kBlock};
/// What takes pointer events in the room.
inline constexpr LayerMask kPointable{kItem, kPlant, kPet};

/// Tells the physics which layers report contacts. Once for each game; again does no harm.
void AllowContacts();

} // namespace game::Layers
