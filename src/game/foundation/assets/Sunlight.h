#pragma once

namespace game {

/// How much light a place has, or a plant needs.
enum class Sunlight { Low, Middle, High };

} // namespace game
