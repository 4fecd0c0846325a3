#pragma once

#include "game/foundation/EngineNames.h"

namespace engine {
class Picture;
} // namespace engine

namespace game {

struct ObjectSO;

/// One skin's button in the plant palette, locked until the player owns the skin.
class CreatePlantButtonUI final : public engine::Component {
public:
    Ref<engine::Picture> buttonImage;
    Ref<Entity> lockImage;

    /// May be called again, to bring the lock up to date.
    void CreateButton(const ObjectSO& objectSo, int variant);
    void CreatePlant() const;

private:
    void OnCreate() override;

    const ObjectSO* objectSO = nullptr;
    std::string guid;
};

} // namespace game
