#include "engine/platform/DriverWarmUp.h"

#include "engine/core/Log.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/pipeline/WarmUp.h"
#include "engine/ui/InterfacePainter.h"

#include <epoxy/gl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {

constexpr const char* kNoteName = "warmed-driver";
/// On a slow machine the first room is rather built with what is ready than waited for.
constexpr std::chrono::seconds kLongestFirstRoomWait{2};

/// Each helper compiles on one core. While they do, the game itself mostly works on one more, and the last is left to
/// the rest of the machine.
int HelpersFor(unsigned cores)
{
    constexpr int kMostHelpers = 6;
    return std::clamp(int(cores) - 2, 1, kMostHelpers);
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
    PaintList list;
    list.brush.clip = {Vec2(0), Vec2(kSize)};
    list.brush.tint = Color();
    // The driver compiles apart for each side of a picture that is a power of two, as icons' are and text's may be.
    std::vector<std::shared_ptr<const Image>> pictures;
    for (const Int2& size : {Int2(8), Int2(6, 5), Int2(8, 5), Int2(6, 8)})
        pictures.push_back(std::make_shared<const Image>(
            Image{size.x, size.y, std::vector<std::uint8_t>(std::size_t(4) * size.x * size.y, 200)}));
    for (const bool faded : {false, true}) {
        list.brush.fade = faded ? Fade{list.brush.clip, {.top = 8}} : Fade{};
        list.Fill({.area = {Vec2(4), Vec2(30)}, .radius = 4, .top = Color::Hex(0x406080)});
        for (const auto& picture : pictures)
            list.Fill({.area = {Vec2(32), Vec2(60)}, .radius = 4, .top = Color()}, {picture, {Vec2(32), Vec2(60)}});
    }
    InterfacePainter().Paint(list, kSize);
}

/// In a helper, which is the game's own process forked before it started a thread. So it has no library to load, and
/// leaves by `_exit`, which runs none of the game's own clean-up.
[[noreturn]] void DrawShare(int part, int parts, int firstRoomReady)
{
    // A helper never outlives the game.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet < 0 || getppid() == 1)
        _exit(EXIT_FAILURE);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    // Its pictures are tiny, and drawing them on the calling thread leaves the cores to the game.
    setenv("LP_NUM_THREADS", "0", 1);
    int status = EXIT_SUCCESS;
    try {
        // Closing the context waits until the driver has stored what it compiled.
        const gl::OffscreenContext context(gl::OffscreenContext::Display::Default);
        const WarmUpShare share = ShareOf(part, parts);
        if (share.interface)
            PaintSampleInterface();
        DrawWarmUpPictures(share.shaders, true, [&] {
            const char ready = char(part);
            // The game may have stopped waiting, which is no fault.
            [[maybe_unused]] const ssize_t written = write(firstRoomReady, &ready, 1);
        });
        context.Finish();
    } catch (const std::exception&) {
        status = EXIT_FAILURE;
    }
    _exit(status);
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
    if (firstRoomReady >= 0)
        close(firstRoomReady);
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
        warmingUp = false;
        driver.set_value({});
        WriteNote(note, current);
        return;
    }
    // Helpers can no longer be forked safely, so those of a new driver wait for the next start.
    if (helpers.empty() && ReadNote(note) != current) {
        std::error_code ignored;
        std::filesystem::remove(note, ignored);
    }
    driver.set_value(current);
}

bool DriverWarmUp::IsWarmingUp()
{
    if (!warmingUp)
        return false;
    char parts[16];
    ssize_t got = 0;
    while ((got = read(firstRoomReady, parts, sizeof parts)) > 0)
        for (ssize_t i = 0; i < got; ++i)
            if (std::size_t(parts[i]) < helpers.size())
                helpers[std::size_t(parts[i])].ready = true;
    // The pipe ends once every helper has.
    const bool open = got < 0 && (errno == EAGAIN || errno == EINTR);
    // Until every helper is ready or gone, unless that takes too long.
    const std::scoped_lock locked(lock);
    const bool drawing =
        open && std::ranges::any_of(helpers, [](const Helper& helper) { return !helper.ready && !helper.ended; });
    const std::chrono::duration<float> waited = std::chrono::steady_clock::now() - started;
    warmingUp = drawing && waited < kLongestFirstRoomWait;
    if (!warmingUp) {
        std::ostringstream message;
        message << "The first room waited " << std::fixed << std::setprecision(2) << waited.count()
                << " s for the driver's warm-up" << (drawing ? ", and goes on without the rest." : ".");
        Log::Info(message.str());
    }
    return warmingUp;
}

void DriverWarmUp::Start()
{
    int ready[2];
    if (pipe2(ready, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    const int parts = HelpersFor(std::thread::hardware_concurrency());
    for (int part = 0; part < parts; ++part) {
        const pid_t process = fork();
        if (process == 0) {
            close(ready[0]);
            DrawShare(part, parts, ready[1]);
        }
        // Each helper's number is its place among them.
        if (process < 0)
            break;
        helpers.push_back({process});
    }
    close(ready[1]);
    firstRoomReady = ready[0];
    warmingUp = !helpers.empty();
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
