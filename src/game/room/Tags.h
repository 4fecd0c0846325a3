#pragma once

/// The entity tags that room play acts on.
namespace game::Tags {

/// Can be thrown into a can.
inline constexpr const char* kTrash = "Trash";
/// Must be held for a moment before it is picked up.
inline constexpr const char* kBigItem = "BigItem";
// A zone that holds over all others of its kind.
inline constexpr const char* kInnerSunlight = "InnerSunlight";
inline constexpr const char* kInnerHumidity = "InnerHumidity";
/// A block of the room's building that no light or damp of a device passes.
inline constexpr const char* kWall = "Wall";

} // namespace game::Tags
