#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

#include <deque>

namespace engine {

/// The running state behind a Tween.
class TweenJob final : public Job {
public:
    struct Step {
        float seconds;
        Ease ease;
        std::function<std::function<void(float)>(Entity&)> begin;
        std::function<void(float)> apply;
    };

    TweenJob(const Object& owner, Entity& target) : Job(owner), target(target) {}

    void Advance() override;
    void Complete();

    Ref<Entity> target;
    std::deque<Step> steps; ///< A callback may append steps while its own is in use.
    Loop loop = Loop::None;

private:
    void Play(float seconds);
    /// Turns round or starts again after the last step; false when the tween is over.
    bool BeginNextRound();

    std::size_t stepsDone = 0;
    float elapsed = 0;
    bool backward = false;
};

} // namespace engine
