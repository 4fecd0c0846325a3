#pragma once

#include "game/foundation/EngineNames.h"

#include <string>

namespace support {

/// A small room with one of each kind of thing, for GameOptions::room. The floor is 24 by 20 at the height 0, with a
/// plant wall at z = 10, full sun in the corner at +x +z, and a table at (-6, 5) whose top is kTableTop high. Its
/// things are named Vase, Stool (big, with a surface), Trash, Can, Lamp (two steps), Candle, Humidifier, Bucket, and
/// Box with Book0 to Book2; the devices are off. In creative mode it has no things, and a catalogue that knows the
/// GUIDs "Vase", "Lamp" and "Humidifier".
void BuildPlayRoom(engine::Entity& root);
/// The same as the lower floor, at kLowerFloor, of a house. Upstairs, at kUpperFloor, there is soft light at -x and a
/// lit lamp named UpperLamp at (6, 0).
void BuildPlayHouse(engine::Entity& root);

inline constexpr float kTableTop = 2.5F;
inline constexpr float kLowerFloor = -11.5F;
inline constexpr float kUpperFloor = 0.5F;

/// The first entity of that name in the running scene; throws when there is none.
engine::Entity& Named(const std::string& name);

} // namespace support
