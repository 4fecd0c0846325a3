#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/PotsSO.h"
#include "game/room/plants/PotPicker.h"

#include <map>

namespace game {

/// Picks the grid mode's pots, by footprint, without repeating a recent one.
class PlantConstructor final : public engine::Component {
public:
    static inline Ref<PlantConstructor> Instance;

    explicit PlantConstructor(const PotsSO& potsSO) : potsSO(potsSO) {}

    /// An index for GetPotByIndex.
    int GetRandomPot(engine::Int2 size) { return pickers[size.x].Next(static_cast<int>(PotsFor(size).size())); }
    const ModelTemplate& GetPotByIndex(engine::Int2 size, int index) const { return PotsFor(size).at(index); }

private:
    void OnCreate() override { Instance = this; }
    const std::vector<ModelTemplate>& PotsFor(engine::Int2 size) const
    {
        return potsSO.FloorPots(static_cast<PlantSize>(size.x));
    }

    const PotsSO& potsSO;
    std::map<int, PotPicker> pickers;
};

} // namespace game
