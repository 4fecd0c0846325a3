#pragma once

namespace game {

struct PlayerProgress;

/// A component that takes its state from the save, once, after its scene has loaded and started.
class ISavedProgressReader {
public:
    virtual ~ISavedProgressReader() = default;

    virtual void LoadProgress(const PlayerProgress& progress) = 0;
};

/// One that also puts its state back, at every save. GameFactory::WarmUp lists both kinds.
class ISavedProgress : public ISavedProgressReader {
public:
    virtual void UpdateProgress(PlayerProgress& progress) = 0;
};

} // namespace game
