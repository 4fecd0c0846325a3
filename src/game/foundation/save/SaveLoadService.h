#pragma once

#include "engine/core/Ref.h"
#include "game/foundation/services/ISaveLoadService.h"

#include <memory>
#include <utility>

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
    SaveNotice TakeNotice() override { return std::exchange(notice, SaveNotice::None); }

    /// Writes the record as it stands. Returns false, having logged why, if that fails.
    bool SaveData(const PlayerProgress& progress);

private:
    /// The file's text, or nothing if there is none or it is too large to be a save. Throws engine::Refusal if it
    /// cannot be read.
    std::optional<std::string> ReadFile();
    /// Upgrades, mends and writes back a file of another version at once.
    std::optional<PlayerProgress> LoadData();

    IPersistentProgressService& progressService;
    IGameFactory& gameFactory;
    std::string path;
    std::shared_ptr<engine::FileSystem> files;
    /// The file was read and is no save. Nothing is written until it has been moved out of the way.
    bool damaged = false;
    /// The last save failed.
    bool failing = false;
    SaveNotice notice = SaveNotice::None;
};

} // namespace game
