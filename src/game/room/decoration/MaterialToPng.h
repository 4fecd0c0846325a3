#pragma once

#include "game/foundation/EngineNames.h"

namespace game {

/// For authoring: writes the colours of an entity's materials as a palette picture, one square to each.
class MaterialToPng final : public engine::Component {
public:
    Ref<Entity> targetRenderer;
    int squareSize = 32;

    /// Writes "Materials/Plants/Pallets/<the entity's name>.png" below the folder.
    void GenerateColorTexture(const std::string& dataFolder) const;
};

} // namespace game
