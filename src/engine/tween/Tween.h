#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class Entity;
class TweenJob;

enum class Loop { None, Restart, BackAndForth };

/// A sequence of steps on one entity, played one after another. It starts by itself and goes on while the entity is
/// inactive. Each step starts from the value it finds when its turn comes. For two things at once, start two tweens.
///
///     bounce = Animate(entity()).ScaleTo(1.1F, 0.05F, Ease::InOutSine).ScaleTo(1, 0.1F).Then([this] { Land(); });
///
/// The object is only a handle: dropping it changes nothing, and an empty or outdated one is harmless.
class Tween {
public:
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    Tween() = default;
    /// Components use Animate.
    Tween(const Object& owner, Entity& target);

    Tween& MoveTo(Vec3 position, float seconds, Ease ease = kDefaultEase);
    Tween& MoveYTo(float y, float seconds, Ease ease = kDefaultEase);
    Tween& LocalMoveXTo(float x, float seconds, Ease ease = kDefaultEase);
    Tween& LocalMoveYTo(float y, float seconds, Ease ease = kDefaultEase);
    Tween& ScaleTo(float scale, float seconds, Ease ease = kDefaultEase);
    Tween& ScaleYTo(float scale, float seconds, Ease ease = kDefaultEase);
    /// Turns about the entity's own axes; the angles may be a whole turn or more.
    Tween& LocalRotateBy(Vec3 degrees, float seconds, Ease ease = kDefaultEase);
    /// Fades the entity's Opacity, which is added if it has none.
    Tween& FadeTo(float alpha, float seconds, Ease ease = kDefaultEase);
    Tween& ValueTo(std::function<float()> get, std::function<void(float)> set, float value, float seconds,
                   Ease ease = kDefaultEase);
    Tween& Wait(float seconds);
    /// A step that takes no time; as the last one it is the completion callback.
    Tween& Then(std::function<void()> action);
    /// Repeats the whole sequence without end.
    Tween& Repeat(Loop loop);

    bool IsRunning() const;
    /// Stops where it is; later steps never happen.
    void Kill() const;
    /// Jumps to the end, callbacks included. A repeating tween has no end and is left alone.
    void Complete() const;

    static void KillAllOf(const Entity& target);
    static void CompleteAllOf(const Entity& target);

private:
    /// Called when a step's turn comes; returns what sets the value for a progress from 0 to 1.
    using Begin = std::function<std::function<void(float)>(Entity&)>;

    Tween& Append(float seconds, Ease ease, Begin begin);

    std::weak_ptr<TweenJob> job;
};

} // namespace engine
