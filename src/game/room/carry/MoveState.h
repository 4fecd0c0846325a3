#pragma once

namespace game {

/// The handle of the carry gizmo that the last press was on.
enum class MoveState { None, Move, Rotate, Remove, Toggle };

} // namespace game
