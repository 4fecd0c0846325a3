#include "engine/scene/Routine.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// Frame times are rounded, so a wait of exactly so many frames must not slip into one more.
constexpr double kSlack = 1e-5;
/// Shorter than any frame, yet enough to rule out the present one.
constexpr double kShortestWait = 1e-9;

} // namespace

Routine::Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}

Routine::~Routine()
{
    if (frame)
        frame.destroy();
}

bool Routine::Resume()
{
    promise_type& promise = frame.promise();
    if (promise.inner ? promise.inner->Resume() : Time::Now() < promise.wakeTime)
        return true;
    promise.inner = nullptr;
    frame.resume();
    if (promise.failure)
        std::rethrow_exception(promise.failure);
    return !frame.done();
}

void Routine::await_suspend(Frame waiting)
{
    waiting.promise().inner = this;
}

void Seconds::await_suspend(Routine::Frame waiting) const
{
    waiting.promise().wakeTime = Time::Now() + std::max(seconds - kSlack, kShortestWait);
}

} // namespace engine
