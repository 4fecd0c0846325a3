#include "game/foundation/save/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/files/FileSystem.h"
#include "game/foundation/save/NewProgress.h"
#include "game/foundation/save/ProgressJson.h"
#include "game/foundation/services/IGameFactory.h"
#include "game/foundation/services/IPersistentProgressService.h"

#include <system_error>

namespace game {

SaveLoadService::SaveLoadService(IPersistentProgressService& progressService, IGameFactory& gameFactory,
                                 const std::string& folder, std::shared_ptr<engine::FileSystem> files)
    : progressService(progressService), gameFactory(gameFactory), path(PathIn(folder)), files(std::move(files))
{
}

void SaveLoadService::SaveProgress()
{
    if (!progressService.HasProgress())
        return;
    PlayerProgress& progress = progressService.Progress();
    // A copy, because a writer may finish a task, and anything may follow from that.
    for (const auto& writer : std::vector(gameFactory.ProgressWriters()))
        if (writer)
            writer->UpdateProgress(progress);
    SaveData(progress);
}

std::optional<PlayerProgress> SaveLoadService::LoadProgress()
{
    if (!files->Exists(path))
        return std::nullopt;
    std::optional<PlayerProgress> progress = LoadData();
    if (progress && progress->version != Version()) {
        UpgradeProgress(*progress);
        SaveData(*progress);
    }
    return progress;
}

bool SaveLoadService::SaveData(const PlayerProgress& progress)
{
    try {
        if (damaged && files->Exists(path))
            engine::Log::Warning("The unreadable save file is kept as " + files->SetAside(path));
        damaged = false;
        files->Replace(path, ProgressToJson(progress));
        return true;
    } catch (const std::system_error& failure) {
        engine::Log::Error(std::string("Unable to save data safely due to: ") + failure.what());
        return false;
    }
}

std::optional<PlayerProgress> SaveLoadService::LoadData()
{
    try {
        return ProgressFromJson(files->Read(path), path);
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("Failed to load data due to: ") + failure.what());
        damaged = true;
        return std::nullopt;
    }
}

} // namespace game
