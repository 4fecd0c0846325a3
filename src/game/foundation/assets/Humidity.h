#pragma once

namespace game {

/// How damp a place is, or a plant likes it.
enum class Humidity { Low, Middle, High };

} // namespace game
