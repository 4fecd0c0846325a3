/*
 * Builds timed sequences by appending steps to a TweenJob that the scheduler keeps alive and
 * plays. Each builder wraps its goal in a function that runs when the step's turn comes, reads the
 * starting value then, and returns a second function that applies a given progress. The handle
 * refers to the job only weakly, so once the job is gone further calls on it have no effect.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Opacity.h"
#include "engine/scene/Scheduler.h"
#include "engine/tween/TweenJob.h"

namespace engine {
namespace {

const Vec3 kAllAxes{1};

/// A step that moves the chosen axes (1 for each, 0 for the others) of one of an entity's vectors to `to`.
auto Toward(Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to, Vec3 axes)
{
    // The vector is read afresh at each progress, so the axes that are not chosen keep what other
    // code has given them meanwhile. Moving y from 2 to 6 sets it to 4 at progress 0.5 and leaves
    // x and z as they are.
    return [=](Entity& entity) {
        return [=, &entity, from = (entity.*get)()](float progress) {
            (entity.*set)(glm::mix((entity.*get)(), glm::mix(from, to, progress), axes));
        };
    };
}

std::vector<std::shared_ptr<TweenJob>> TweensOf(const Entity& target)
{
    // A separate list that shares ownership, because stopping or completing a tween can run
    // callbacks that start or end others while the caller is still looping.
    std::vector<std::shared_ptr<TweenJob>> found;
    for (const auto& job : Scheduler::Get().Tweens())
        if (static_cast<const TweenJob&>(*job).target.Id() == target.Id())
            found.push_back(std::static_pointer_cast<TweenJob>(job));
    return found;
}

} // namespace

Tween::Tween(const Object& owner, Entity& target)
{
    const auto started = std::make_shared<TweenJob>(owner, target);
    Scheduler::Get().AddTween(started);
    job = started;
}

Tween& Tween::MoveTo(Vec3 position, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::Position, &Transform::SetPosition, position, kAllAxes));
}

Tween& Tween::MoveYTo(float y, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::Position, &Transform::SetPosition, Vec3(y), kUp));
}

Tween& Tween::LocalMoveXTo(float x, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::LocalPosition, &Transform::SetLocalPosition, Vec3(x), kRight));
}

Tween& Tween::LocalMoveYTo(float y, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::LocalPosition, &Transform::SetLocalPosition, Vec3(y), kUp));
}

Tween& Tween::ScaleTo(float scale, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::LocalScale, &Transform::SetLocalScale, Vec3(scale), kAllAxes));
}

Tween& Tween::ScaleYTo(float scale, float seconds, Ease ease)
{
    return Append(seconds, ease, Toward(&Transform::LocalScale, &Transform::SetLocalScale, Vec3(scale), kUp));
}

Tween& Tween::LocalRotateBy(Vec3 degrees, float seconds, Ease ease)
{
    return Append(seconds, ease, [degrees](Entity& entity) {
        // The angles are scaled before they become a rotation, so 360 degrees is 180 at the
        // halfway point and a full turn is really seen. Blending from the first rotation to the
        // last would not move at all, as the two are the same.
        return [&entity, degrees, from = entity.LocalRotation()](float progress) {
            entity.SetLocalRotation(from * FromEuler(degrees * progress));
        };
    });
}

Tween& Tween::FadeTo(float alpha, float seconds, Ease ease)
{
    return Append(seconds, ease, [alpha](Entity& entity) {
        // Looked up only when the step begins, so a tween stopped earlier adds no Opacity.
        Opacity& opacity = entity.GetOrAdd<Opacity>();
        return [&opacity, alpha, from = opacity.alpha](float progress) {
            opacity.alpha = glm::mix(from, alpha, progress);
        };
    });
}

Tween& Tween::ValueTo(std::function<float()> get, std::function<void(float)> set, float value, float seconds, Ease ease)
{
    return Append(seconds, ease, [get = std::move(get), set = std::move(set), value](Entity&) {
        return [set, value, from = get()](float progress) { set(glm::mix(from, value, progress)); };
    });
}

Tween& Tween::Wait(float seconds)
{
    return Append(seconds, Ease::Linear, [](Entity&) { return [](float) {}; });
}

Tween& Tween::Then(std::function<void()> action)
{
    // With a length of 0 the step finishes the first time it is applied, so the action runs once
    // in each round.
    return Append(0, Ease::Linear, [action = std::move(action)](Entity&) { return [action](float) { action(); }; });
}

Tween& Tween::Repeat(Loop loop)
{
    // This is a setting of the whole job and not a step, so its place in the chain does not
    // matter.
    if (const auto running = job.lock())
        running->loop = loop;
    return *this;
}

bool Tween::IsRunning() const
{
    const auto running = job.lock();
    // A job whose entity is gone still counts as running until its next Play notices, hence the
    // check of the target.
    return running && running->IsRunning() && running->target;
}

void Tween::Kill() const
{
    JobHandle(job).Stop();
}

void Tween::Complete() const
{
    // The locked pointer also keeps the job alive while its callbacks run.
    if (const auto running = job.lock())
        running->Complete();
}

void Tween::KillAllOf(const Entity& target)
{
    for (const auto& tween : TweensOf(target))
        tween->Stop();
}

void Tween::CompleteAllOf(const Entity& target)
{
    for (const auto& tween : TweensOf(target))
        tween->Complete();
}

Tween& Tween::Append(float seconds, Ease ease, Begin begin)
{
    // The empty last member marks the step as not yet begun; TweenJob::Play fills it in.
    if (const auto running = job.lock())
        running->steps.push_back({seconds, ease, std::move(begin), {}});
    return *this;
}

} // namespace engine
