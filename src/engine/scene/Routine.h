#pragma once

#include <coroutine>
#include <exception>

namespace engine {

/// A coroutine that goes on over several frames; Component::StartRoutine runs it. Inside one, `co_await` takes
/// `Seconds(s)`, `NextFrame()` or another Routine. Pass its arguments by value: what a reference names may be gone by
/// the time the routine wakes. Make it a member function, not a capturing lambda, and never build a lambda or an
/// aggregate inside a `co_await` expression, which g++ 12 destroys twice.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    /// Goes on to the next wait if the present one is over. Returns false once the routine has ended.
    bool Resume();

    // Awaiting a routine runs it to its end as a part of the one that waits.
    bool await_ready() { return !Resume(); }
    void await_suspend(Frame waiting);
    void await_resume() const {}

private:
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

struct Routine::promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    double wakeTime = 0;
    Routine* inner = nullptr;
    std::exception_ptr failure;
};

/// Waits for game time to pass, and at least until the next frame.
class Seconds {
public:
    explicit Seconds(float seconds) : seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiting) const;
    void await_resume() const {}

private:
    float seconds;
};

inline Seconds NextFrame()
{
    return Seconds(0);
}

} // namespace engine
