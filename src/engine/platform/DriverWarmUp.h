#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// On the software driver, has helper processes draw the warm-up pictures offscreen while the game starts, so that its
/// first frames find their shaders compiled. This happens once for each driver and set of shaders: a note in the
/// cache folder says which were warmed last.
class DriverWarmUp {
public:
    /// Before the window opens and before any thread has started, so that the helpers get a head start and can be
    /// forked safely: starts them unless the note names these shaders.
    explicit DriverWarmUp(std::filesystem::path cacheFolder);
    /// Stops the helpers that are still drawing.
    ~DriverWarmUp();
    DriverWarmUp(const DriverWarmUp&) = delete;
    DriverWarmUp& operator=(const DriverWarmUp&) = delete;

    /// With the window's context current. A graphics card needs no helpers; on the software driver the note is
    /// written once they are done, and a note of another driver is dropped, so that the next start warms this one.
    void Confirm();

    /// While helpers are still drawing what a room's first frames need, which the game would otherwise compile itself
    /// in the frame that shows the room. For two seconds at most.
    bool IsWarmingUp();

private:
    struct Helper {
        pid_t process;
        /// Its share of the first room is drawn.
        bool ready = false;
        bool ended = false;
    };

    void Start();
    void StopHelpers();
    void AwaitHelpers();

    std::filesystem::path note;
    std::mutex lock;
    std::vector<Helper> helpers;
    /// Each helper writes its number to it once it has drawn its share of the first room.
    int firstRoomReady = -1;
    bool warmingUp = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    /// The driver, once it is known, or nothing if the helpers' work is not to be noted.
    std::promise<std::string> driver;
    bool confirmed = false;
    std::thread waiter;
};

} // namespace engine
