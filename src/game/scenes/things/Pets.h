#pragma once

#include "game/scenes/things/Thing.h"

namespace game {

class AnimalAIClick;

/// A cat or a dog, by its model from content/models/pets.json. It lives on the floor that it is put on: it strolls up
/// to `roamRadius` from there, round whatever stands on that floor, and visits its bed, bowl and post. With a radius of
/// 0 it stays put, which suits a sofa or a window sill.
AnimalAIClick& AddPet(Entity& parent, const Thing& thing, float roamRadius = 7);

} // namespace game
