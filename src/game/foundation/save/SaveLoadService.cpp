/*
 * Moves the player's record between memory and the save file. Loading reads the text, parses it,
 * upgrades another version, mends the values and writes an upgraded record back at once. Saving
 * first lets every registered writer update the record, then replaces the file. The two sides meet
 * in the `damaged` flag: loading sets it for a file that cannot be used, and the next save moves
 * that file aside before writing.
 */
#include "game/foundation/save/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/core/Refusal.h"
#include "engine/files/FileSystem.h"
#include "game/foundation/save/MendProgress.h"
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
    // The result is not passed on; a failure reaches the player through the notice that TakeNotice
    // hands over.
    SaveData(progress);
}

std::optional<PlayerProgress> SaveLoadService::LoadProgress()
{
    // Only this copy of the game plays from the folder, so whatever a replace left there was left by one that stopped.
    files->RemoveLeftovers(path);
    if (!files->Exists(path))
        return std::nullopt;
    return LoadData();
}

bool SaveLoadService::SaveData(const PlayerProgress& progress)
{
    try {
        // If setting aside throws a system error, `damaged` stays true and nothing is written, so
        // the next save tries to move the file again.
        if (damaged && files->Exists(path)) {
            engine::Log::Warning("The damaged save file is kept as " + files->SetAside(path));
            notice = SaveNotice::SetAside;
        }
        damaged = false;
        files->Replace(path, ProgressToJson(progress));
        failing = false;
        return true;
    } catch (const std::system_error& failure) {
        engine::Log::Error(std::string("Unable to save data safely due to: ") + failure.what());
        // Only the first failure in a row raises the notice. A save that succeeds clears the flag,
        // so a later failure is announced again.
        if (!std::exchange(failing, true))
            notice = SaveNotice::Failed;
        return false;
    }
}

std::optional<std::string> SaveLoadService::ReadFile()
{
    try {
        return files->Read(path);
    } catch (const std::system_error& failure) {
        // A link to a file that has not been written yet.
        if (failure.code() == std::errc::no_such_file_or_directory)
            return std::nullopt;
        engine::Log::Error(std::string("Failed to load data due to: ") + failure.what());
        // Treated as no save at all, so play can begin anew and the next save sets this file
        // aside.
        if (failure.code() == std::errc::file_too_large) {
            damaged = true;
            return std::nullopt;
        }
        // It may well be whole, and the player's to mend: a new game must not take its place.
        throw engine::Refusal("Your saved game cannot be read (" + failure.code().message() +
                              ").\nThe game has not started, so that nothing is written over it.\nThe file is " + path);
    }
}

std::optional<PlayerProgress> SaveLoadService::LoadData()
{
    // Stands outside the try block, so a Refusal goes on to the caller and does not mark the file
    // as damaged.
    const std::optional<std::string> text = ReadFile();
    if (!text)
        return std::nullopt;
    try {
        std::vector<std::string> missing;
        std::optional<PlayerProgress> progress = ProgressFromJson(*text, path, &missing);
        // A file that holds just null counts as no save and is not marked damaged, so the next
        // save replaces it directly.
        if (!progress)
            return std::nullopt;
        // Any other version counts, a missing one included. It is noted now because
        // UpgradeProgress sets the version to the current one.
        const bool older = progress->version != Version();
        if (older)
            UpgradeProgress(*progress);
        for (const std::string& change : MendProgress(*progress, missing))
            engine::Log::Warning("The save was mended: " + change);
        // Runs after mending, so that the file gets both sets of changes. SaveData handles its own
        // system errors, so a failed write here still returns the loaded record. A mended file of
        // the current version waits for the next ordinary save.
        if (older)
            SaveData(*progress);
        return progress;
    } catch (const std::runtime_error& failure) {
        engine::Log::Error(std::string("Failed to load data due to: ") + failure.what());
        // The caller gets the same empty answer as for no file; this flag is what keeps the next
        // save from writing over it.
        damaged = true;
        return std::nullopt;
    }
}

} // namespace game
