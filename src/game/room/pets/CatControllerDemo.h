#pragma once

#include "game/room/pets/Animal.h"

namespace game {

/// Lets a button try out an animal's modes.
class CatControllerDemo final : public engine::Component {
public:
    void PlayMode(int modeNumber) const { mAnimal->ActivateMode(modeNumber); }

    Ref<Animal> mAnimal;
};

} // namespace game
