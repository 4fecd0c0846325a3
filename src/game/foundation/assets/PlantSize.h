#pragma once

namespace game {

/// A size equals the edge of the plant's footprint in cells.
enum class PlantSize { None = 0, Small = 2, Middle = 3, Big = 4 };

} // namespace game
