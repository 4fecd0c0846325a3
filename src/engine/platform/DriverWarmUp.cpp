#include "engine/platform/DriverWarmUp.h"

#include "engine/render/gl/Driver.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/pipeline/WarmUp.h"
#include "engine/ui/InterfacePainter.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace engine {

namespace {

/// Tells a helper which share is its own, as "part/parts".
constexpr const char* kPartVariable = "WARM_UP_PART";
constexpr const char* kNoteName = "warmed-driver";

/// Each helper compiles on one core, beside a game that is starting on the others.
int HelpersFor(unsigned cores)
{
    constexpr int kMostHelpers = 6;
    return std::clamp(int(cores / 2), 1, kMostHelpers);
}

std::string DriverName()
{
    std::ostringstream name;
    for (const GLenum string : {GL_RENDERER, GL_VERSION})
        name << reinterpret_cast<const char*>(glGetString(string)) << '\n';
    return name.str();
}

std::string ReadNote(const std::filesystem::path& note)
{
    std::ifstream file(note, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteNote(const std::filesystem::path& note, const std::string& text)
{
    std::error_code ignored;
    std::filesystem::create_directories(note.parent_path(), ignored);
    std::ofstream(note, std::ios::binary) << text;
}

/// Plain and textured shapes, with and without a fade, as windows draw them.
void PaintSampleInterface()
{
    constexpr Int2 kSize{120, 72};
    const auto picture = std::make_shared<const Image>(Image{6, 5, std::vector<std::uint8_t>(6 * 5 * 4, 200)});
    PaintList list;
    list.brush.clip = {Vec2(0), Vec2(kSize)};
    list.brush.tint = Color();
    for (const bool faded : {false, true}) {
        list.brush.fade = faded ? Fade{list.brush.clip, {.top = 8}} : Fade{};
        list.Fill({.area = {Vec2(4), Vec2(30)}, .radius = 4, .top = Color::Hex(0x406080)});
        list.Fill({.area = {Vec2(32), Vec2(60)}, .radius = 4, .top = Color()}, {picture, {Vec2(32), Vec2(60)}});
    }
    InterfacePainter().Paint(list, kSize);
}

int DrawShare(const std::string& share)
{
    // A helper never outlives the game.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int part = 0;
    int parts = 1;
    if (std::sscanf(share.c_str(), "%d/%d", &part, &parts) != 2 || parts < 1 || part < 0 || part >= parts ||
        getppid() == 1)
        return EXIT_FAILURE;
    try {
        const gl::OffscreenContext context;
        // The loading screen needs the interface first, and the last helper's share of the rest is needed late.
        if (part == parts - 1)
            PaintSampleInterface();
        DrawWarmUpPictures(part, parts);
        context.Finish();
        return EXIT_SUCCESS;
    } catch (const std::exception&) {
        return EXIT_FAILURE;
    }
}

std::optional<pid_t> StartHelper(int part, int parts)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with(std::string(kPartVariable) + "=") &&
            !std::string_view(*variable).starts_with("LP_NUM_THREADS="))
            variables.emplace_back(*variable);
    variables.push_back(std::string(kPartVariable) + "=" + std::to_string(part) + "/" + std::to_string(parts));
    // Its pictures are tiny, and drawing them on the calling thread leaves the cores to the game.
    variables.emplace_back("LP_NUM_THREADS=0");
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "/proc/self/exe";
    char* arguments[] = {program.data(), nullptr};
    pid_t process = 0;
    const int failed = posix_spawn(&process, program.c_str(), &quiet, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0)
        return std::nullopt;
    return process;
}

} // namespace

DriverWarmUp::DriverWarmUp(std::filesystem::path cacheFolder) : note(std::move(cacheFolder) / kNoteName)
{
    if (!ReadNote(note).starts_with(ShadersFingerprint() + '\n'))
        Start();
}

DriverWarmUp::~DriverWarmUp()
{
    StopHelpers();
    if (!confirmed)
        driver.set_value({});
    if (waiter.joinable())
        waiter.join();
}

void DriverWarmUp::Confirm()
{
    confirmed = true;
    const std::string current = ShadersFingerprint() + '\n' + DriverName();
    if (!gl::IsSoftwareDriver()) {
        StopHelpers();
        driver.set_value({});
        WriteNote(note, current);
        return;
    }
    if (helpers.empty() && ReadNote(note) != current)
        Start();
    driver.set_value(current);
}

void DriverWarmUp::Start()
{
    const int parts = HelpersFor(std::thread::hardware_concurrency());
    for (int part = 0; part < parts; ++part)
        if (const std::optional<pid_t> process = StartHelper(part, parts))
            helpers.push_back({*process});
    if (!helpers.empty())
        waiter = std::thread([this] { AwaitHelpers(); });
}

void DriverWarmUp::StopHelpers()
{
    const std::scoped_lock locked(lock);
    for (Helper& helper : helpers)
        if (!helper.ended)
            kill(helper.process, SIGTERM);
}

std::optional<int> DriverWarmUp::RunIfHelper()
{
    const char* share = std::getenv(kPartVariable);
    if (!share)
        return std::nullopt;
    return DrawShare(share);
}

void DriverWarmUp::AwaitHelpers()
{
    bool allDrew = true;
    for (Helper& helper : helpers) {
        // Waits without reaping, so that the process cannot be mistaken for another while a stop is sent.
        siginfo_t ending{};
        waitid(P_PID, id_t(helper.process), &ending, WEXITED | WNOWAIT);
        {
            const std::scoped_lock locked(lock);
            helper.ended = true;
        }
        int status = 0;
        waitpid(helper.process, &status, 0);
        allDrew = allDrew && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    }
    const std::string warmed = driver.get_future().get();
    if (allDrew && !warmed.empty())
        WriteNote(note, warmed);
}

} // namespace engine
