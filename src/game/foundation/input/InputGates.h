#pragma once

/// What the input layer and the camera need to know of the rest of the game. Each is false in a scene that lacks the
/// component it asks.
namespace game::InputGates {

bool IsCarrying();
bool IsDialogueActive();
bool IsMainMenuActive();

} // namespace game::InputGates
