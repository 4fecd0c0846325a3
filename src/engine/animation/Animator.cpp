/*
 * Plays an AnimatorGraph on the descendants of one entity. Each late update takes at most one
 * transition, moves the state's time on, shows the pose and then raises the cues just passed.
 * Parameters of every kind are kept as integers in `values`, in the order of the graph's
 * parameters; setting one only stores it, and the next late update reacts. Poses are offsets from
 * the rest pose that OnStart records, so it must have filled `parts` before anything can move.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/ContentError.h"
#include "engine/core/Time.h"
#include "engine/scene/Entity.h"
#include "engine/tween/Ease.h"

#include <algorithm>

namespace engine {

Animator::Animator(const std::string& graphName) : Animator(AnimatorGraph::Load(graphName)) {}

// `values` must be sized through `this->graph`: the parameter of the same name has been moved from
// by then and is null. All values begin at 0, which is also false and "not set".
Animator::Animator(std::shared_ptr<const AnimatorGraph> graph)
    : graph(std::move(graph)), values(this->graph->parameters.size())
{
}

void Animator::SetInteger(std::string_view name, int value)
{
    values[ParameterIndex(name)] = value;
}

int Animator::GetInteger(std::string_view name) const
{
    return values[ParameterIndex(name)];
}

void Animator::Play(std::string_view stateName, float blendSeconds)
{
    const int next = graph->FindState(stateName);
    if (next < 0)
        throw std::invalid_argument("The animator has no state " + std::string(stateName));
    Enter(next, blendSeconds);
}

const std::string& Animator::StateName() const
{
    return graph->states[state].name;
}

bool Animator::HasEnded() const
{
    return time >= graph->states[state].seconds;
}

void Animator::OnStart()
{
    // A clone of a running animator keeps the rest poses that it was copied with.
    if (!parts.empty())
        return;
    for (const std::string& name : graph->parts) {
        Entity* target = entity().FindDescendant(name);
        if (!target)
            throw ContentError(entity().name, name, "its animator moves this part, but the model has none");
        parts.push_back({target, target->LocalPosition(), target->LocalRotation(), target->LocalScale()});
    }
    // Without this the parts would stay in their rest pose until the next late update.
    ShowPose();
}

void Animator::OnLateUpdate()
{
    // Comes before the time moves on, so a state that is entered now already plays this frame's
    // delta.
    TakeTransition();
    const float before = time;
    time += Time::Delta();
    ShowPose();
    // Kept apart from `time`, as a handler of OnCue may call Play, which sets `time` to 0 while
    // this loop still runs. The span includes its start but not its end, so a cue at 0 is raised
    // and none is raised twice. `time` does not wrap in a looping state, so there too a cue comes
    // once per entry.
    const float after = time;
    for (const auto& cue : graph->states[state].cues)
        if (before <= cue.time && cue.time < after)
            OnCue.Raise(cue.name);
}

int Animator::ParameterIndex(std::string_view name) const
{
    const int index = graph->FindParameter(name);
    if (index < 0)
        throw std::invalid_argument("The animator has no parameter " + std::string(name));
    return index;
}

void Animator::TakeTransition()
{
    const auto holds = [this](const auto& condition) { return values[condition.parameter] == condition.value; };
    for (const auto& transition : graph->transitions) {
        // A transition from everywhere leaves out its own target; otherwise it would restart that
        // state each frame while its conditions hold.
        const bool leadsFromHere =
            transition.from.empty() ? transition.to != state : std::ranges::count(transition.from, state) > 0;
        // The first transition that fits wins, so their order in the graph is their priority. One
        // without conditions always holds.
        if (!leadsFromHere || (transition.atEnd && !HasEnded()) || !std::ranges::all_of(transition.conditions, holds))
            continue;
        // Only the triggers that this transition asked for are used up; others stay set.
        for (const auto& condition : transition.conditions)
            if (graph->parameters[condition.parameter].kind == AnimatorGraph::Kind::Trigger)
                values[condition.parameter] = 0;
        Enter(transition.to, transition.blendSeconds);
        return;
    }
}

void Animator::Enter(int next, float blendSeconds)
{
    state = next;
    time = 0;
    // Blending starts from what is shown, not from the old state's pose, so breaking off a blend
    // half way causes no jump.
    blendLength = blendSeconds;
    for (Part& part : parts)
        part.blendFrom = part.shown;
}

void Animator::ShowPose()
{
    std::vector<Pose> poses(parts.size());
    // Several curves may move one part: moves and turns add up, scales multiply.
    for (const auto& curve : graph->states[state].curves) {
        Pose& pose = poses[curve.part];
        if (curve.channel == AnimatorGraph::Channel::Scale)
            pose.scale *= curve.At(time);
        else
            (curve.channel == AnimatorGraph::Channel::Move ? pose.move : pose.turn) += curve.At(time);
    }
    for (std::size_t index = 0; index < parts.size(); ++index) {
        Part& part = parts[index];
        Pose pose = poses[index];
        // With a blend length of 0 this is never true, which also keeps the division from dividing
        // by 0.
        if (time < blendLength) {
            const float weight = Eased(Ease::InOutSine, time / blendLength);
            pose = {glm::mix(part.blendFrom.move, pose.move, weight), glm::mix(part.blendFrom.turn, pose.turn, weight),
                    glm::mix(part.blendFrom.scale, pose.scale, weight)};
        }
        // A part that holds still is left alone, so that nothing is redrawn for it.
        if (pose == part.shown || !part.target)
            continue;
        part.shown = pose;
        // Set from the rest pose each time, so nothing accumulates: a rest x of 2 and a move of
        // 0.5 give 2.5 in every frame.
        part.target->SetLocalPosition(part.restPosition + pose.move);
        part.target->SetLocalRotation(part.restRotation * FromEuler(pose.turn));
        part.target->SetLocalScale(part.restScale * pose.scale);
    }
}

} // namespace engine
