#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/services/ISaveLoadService.h"

#include <memory>

namespace engine {
class FileSystem;
}

namespace game {

class IGameFactory;
class IPersistentProgressService;

class SaveLoadService final : public ISaveLoadService {
public:
    SaveLoadService(IPersistentProgressService& progressService, IGameFactory& gameFactory, const std::string& folder,
                    std::shared_ptr<engine::FileSystem> files);

    static std::string PathIn(const std::string& folder) { return folder + "/player-progress.json"; }

    std::string Version() const override { return PlayerProgress::kVersion; }
    void SaveProgress() override;
    std::optional<PlayerProgress> LoadProgress() override;

    /// Writes the record as it stands. Returns false, having logged why, if that fails.
    bool SaveData(const PlayerProgress& progress);

private:
    std::optional<PlayerProgress> LoadData();

    IPersistentProgressService& progressService;
    IGameFactory& gameFactory;
    std::string path;
    std::shared_ptr<engine::FileSystem> files;
    /// The file could not be read. Nothing is written until it has been moved out of the way.
    bool damaged = false;
};

} // namespace game
