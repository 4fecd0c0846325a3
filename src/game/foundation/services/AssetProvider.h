#pragma once

#include "game/foundation/services/IService.h"

namespace game {

/// Nothing is registered under this contract: content is read where it is needed.
class IAssetProvider : public IService {};

class AssetProvider {
public:
    void Initialize() {}
};

} // namespace game
