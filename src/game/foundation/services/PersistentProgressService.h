/*
 * Keeps the progress record in an optional, empty until the first SetProgress; value() throws
 * until then. Later calls assign into the same object, so references to it stay valid.
 */
#pragma once

#include "game/foundation/services/IPersistentProgressService.h"

#include <optional>

namespace game {

class PersistentProgressService final : public IPersistentProgressService {
public:
    bool HasProgress() const override { return record.has_value(); }
    PlayerProgress& Progress() override { return record.value(); }
    void SetProgress(PlayerProgress progress) override { record = std::move(progress); }

private:
    std::optional<PlayerProgress> record;
};

} // namespace game
