/*
 * Holds the scene's save components in two lists that Register fills together, so whatever is in
 * writers is also in readers, in the same relative order. Both are handed out by reference: do not
 * call Cleanup or WarmUp while looping over one.
 */
#pragma once

#include "game/foundation/services/IGameFactory.h"

namespace game {

class GameFactory final : public IGameFactory {
public:
    const std::vector<engine::Ref<ISavedProgressReader>>& ProgressReaders() const override { return readers; }
    const std::vector<engine::Ref<ISavedProgress>>& ProgressWriters() const override { return writers; }
    void Cleanup() override;
    void WarmUp() override;

private:
    /// Passes over a component that the scene does not have.
    void Register(engine::Ref<ISavedProgressReader> reader);
    void RegisterBoxesOnLevel();

    std::vector<engine::Ref<ISavedProgressReader>> readers;
    std::vector<engine::Ref<ISavedProgress>> writers;
};

} // namespace game
