#pragma once

#include "engine/core/Object.h"

#include <memory>

namespace engine {

/// Work that the Scheduler advances once a frame until it ends, is stopped or loses its owner.
class Job {
public:
    explicit Job(const Object& owner) : owner(owner.Id()) {}
    virtual ~Job() = default;

    bool IsRunning() const { return !stopped && Object::Resolve(owner); }
    void Stop() { stopped = true; }
    ObjectId Owner() const { return owner; }
    /// One frame's work. A job that has ended stops itself.
    virtual void Advance() = 0;

private:
    ObjectId owner;
    bool stopped = false;
};

/// Refers to a routine or a timer without keeping it alive. An empty or outdated handle is harmless.
class JobHandle {
public:
    JobHandle() = default;
    explicit JobHandle(std::weak_ptr<Job> job) : job(std::move(job)) {}

    bool IsRunning() const
    {
        const auto running = job.lock();
        return running && running->IsRunning();
    }
    /// A routine that stops itself still runs on to its next wait.
    void Stop() const
    {
        if (const auto running = job.lock())
            running->Stop();
    }

private:
    std::weak_ptr<Job> job;
};

} // namespace engine
