/*
 * Checks where a user's folders are looked for and that a locked folder shuts out other processes.
 * The folder tests change environment variables through a guard that puts the old values back. The
 * lock tests fork children, which try the lock and report through their exit status.
 */
#include "engine/core/Refusal.h"
#include "engine/files/FolderLock.h"
#include "engine/files/UserFolders.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

/// Sets or, with nothing, unsets the variable while it lives.
class Variable {
public:
    Variable(const char* name, std::optional<std::string> value) : name(name)
    {
        // Copied into a string, because a later setenv may overwrite what getenv points to.
        if (const char* old = std::getenv(name))
            before = old;
        Set(value);
    }
    ~Variable() { Set(before); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // The text is not copied, so it has to outlive the object; the tests pass literals.
    const char* name;
    std::optional<std::string> before;
};

TEST(UserFolder, ComesFromItsVariableThenHomeThenTheAccount)
{
    const Variable data("XDG_DATA_HOME", std::nullopt);
    {
        const Variable home("HOME", "/home/ilka");
        EXPECT_EQ(UserFolder("XDG_DATA_HOME", ".local/share"), "/home/ilka/.local/share");
        // Destroyed before home, so the variables are put back in reverse order.
        const Variable set("XDG_DATA_HOME", "/data");
        EXPECT_EQ(UserFolder("XDG_DATA_HOME", ".local/share"), "/data");
    }
    // Unset and empty must count alike: both fall through to the account's folder.
    for (const std::optional<std::string>& empty : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const Variable home("HOME", empty);
        const Variable set("XDG_DATA_HOME", empty);
        const std::filesystem::path account = getpwuid(getuid())->pw_dir;
        EXPECT_EQ(UserFolder("XDG_DATA_HOME", ".local/share"), account / ".local/share");
    }
}

/// Runs `work` in a child process and answers its exit status.
int InAnotherProgram(const std::function<int()>& work)
{
    const pid_t child = fork();
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // program.
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    // -1 marks a child that did not exit by itself, for instance one ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

constexpr int kTaken = 7;

int TryToLock(const std::string& folder)
{
    try {
        const FolderLock lock(folder);
        return 0;
    } catch (const FolderLock::Taken&) {
        return kTaken;
    }
}

TEST(FolderLock, KeepsOtherProgramsOutWhileItLivesAndNoChildHoldsIt)
{
    const support::TemporaryFolder folder;
    const std::string inside = folder.Path() + "/verdalia";
    std::optional<FolderLock> lock(std::in_place, inside);
    EXPECT_EQ(InAnotherProgram([&] { return TryToLock(inside); }), kTaken);

    // A helper forked while the lock is held, and still running when the game ends.
    int toHelper[2];
    ASSERT_EQ(pipe(toHelper), 0);
    const pid_t helper = fork();
    if (helper == 0) {
        char done = 0;
        // The helper's own copy of the writing end has to go, or its read would never see the end
        // of the pipe.
        close(toHelper[1]);
        _exit(static_cast<int>(read(toHelper[0], &done, 1)));
    }
    close(toHelper[0]);
    lock.reset();
    // The helper is still blocked in read here, so a lock that it had inherited through fork would
    // show as taken.
    EXPECT_EQ(InAnotherProgram([&] { return TryToLock(inside); }), 0);
    // Ends the helper: its read answers 0, it exits, and it can be collected.
    close(toHelper[1]);
    waitpid(helper, nullptr, 0);
}

} // namespace
} // namespace engine
