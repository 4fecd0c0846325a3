/*
 * Keeps the boxes of the loaded room in the order in which they were added, for GameFactory to
 * list among the save's readers and writers.
 */
#pragma once

#include "game/foundation/services/IBoxService.h"

namespace game {

class BoxService final : public IBoxService {
public:
    void SetCurrentBoxes(engine::Ref<ISavedProgress> box) override { currentBoxes.push_back(box); }
    const std::vector<engine::Ref<ISavedProgress>>& GetCurrentBoxes() const override { return currentBoxes; }
    void ClearCurrenBoxes() override { currentBoxes.clear(); }

private:
    std::vector<engine::Ref<ISavedProgress>> currentBoxes;
};

} // namespace game
