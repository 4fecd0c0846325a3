/*
 * Runs a save's file operations as a small state machine that can kill the process at a chosen
 * point. Write counts a new save, and the Sync, Rename and Sync that follow it move `step` along
 * to Done. Each override checks for the cut before it hands the work to FileSystem. PlayersFiles
 * builds this class when the environment variable holds text, and a plain FileSystem otherwise.
 */
#include "engine/files/CutFileSystem.h"

#include <csignal>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

class CutFileSystem final : public FileSystem {
public:
    enum class Step { Write, Sync, Rename, SyncFolder, Done };

    CutFileSystem(int save, Step step, std::size_t byte) : cutSave(save), cutStep(step), cutByte(byte) {}

private:
    void Write(const std::string& path, std::string_view text) override
    {
        ++save;
        // The byte must lie within the text: with 10 bytes to write, 9 still cuts, while 10 lets
        // the whole save through.
        if (Reached(Step::Write) && cutByte < text.size()) {
            FileSystem::Write(path, text.substr(0, cutByte));
            Cut();
        }
        FileSystem::Write(path, text);
        step = Step::Sync;
    }

    void Sync(const std::string& path) override
    {
        // The file's sync follows its write, and the folder's its rename; any other sync is no step of a save.
        if (step == Step::Sync || step == Step::SyncFolder) {
            if (Reached(step))
                Cut();
            step = step == Step::Sync ? Step::Rename : Step::Done;
        }
        FileSystem::Sync(path);
    }

    void Rename(const std::string& from, const std::string& to) override
    {
        if (step == Step::Rename) {
            if (Reached(step))
                Cut();
            step = Step::SyncFolder;
        }
        FileSystem::Rename(from, to);
    }

    bool Reached(Step now) const { return save == cutSave && now == cutStep; }
    [[noreturn]] static void Cut()
    {
        // SIGKILL cannot be caught, so no clean-up in Replace runs and the temporary file stays
        // behind, as after a real kill.
        std::raise(SIGKILL);
        std::abort();
    }

    const int cutSave;
    const Step cutStep;
    const std::size_t cutByte;
    int save = 0;
    Step step = Step::Done;
};

CutFileSystem::Step StepNamed(const std::string& name)
{
    using enum CutFileSystem::Step;
    for (const auto& [known, step] :
         {std::pair{"write", Write}, {"sync", Sync}, {"rename", Rename}, {"sync-folder", SyncFolder}})
        if (name == known)
            return step;
    throw std::runtime_error("VERDALIA_CUT_SAVE names no step of a save: " + name);
}

} // namespace

std::shared_ptr<FileSystem> PlayersFiles()
{
    const char* cut = std::getenv("VERDALIA_CUT_SAVE");
    if (!cut || !*cut)
        return std::make_shared<FileSystem>();
    std::istringstream words(cut);
    int save = 0;
    std::string step;
    std::size_t byte = 0;
    // Without a third word the byte stays 0, so "2 write" stops the second save with its temporary
    // file still empty.
    words >> save >> step >> byte;
    return std::make_shared<CutFileSystem>(save, StepNamed(step), byte);
}

} // namespace engine
