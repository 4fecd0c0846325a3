/*
 * Reads an animator's JSON into an AnimatorGraph and works out the value of its curves at a given
 * time. Names are turned into indices while reading, so the order counts: parameters and states
 * come before the transitions that refer to them, and a base state before the states built on it.
 * Parts are not declared anywhere; they are gathered as the states' motions first mention them.
 * Graphs loaded by name are cached and shared.
 */
#include "engine/animation/AnimatorGraph.h"

#include "engine/core/Json.h"
#include "engine/tween/Ease.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Graph = AnimatorGraph;

// For transitions that give no "blend"; Animator::Play has its own default, which is 0.
constexpr float kDefaultBlendSeconds = 0.1F;

template <typename List>
int IndexOf(const List& list, std::string_view name)
{
    const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name; });
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Finds only what has been read so far. A state can therefore be based neither on itself nor on a
// later one, while transitions, read last, can name every state.
int ReadStateName(const Graph& graph, const Json& name)
{
    const int state = graph.FindState(name.As<std::string>());
    if (state < 0)
        name.Fail("there is no state \"" + name.As<std::string>() + "\" above");
    return state;
}

std::vector<Graph::Key> ReadKeys(const Json& list)
{
    const auto items = list.Items();
    // Three plain numbers are a pose that holds still, stored as a single key at time 0. Otherwise
    // each item is a time followed by x, y and z: [[0, 0, 0, 0], [0.5, 0, 1, 0]] rises by 1 in
    // half a second.
    if (items.empty() || items.front().IsNumber())
        return {{0, list.As<Vec3>()}};
    std::vector<Graph::Key> keys;
    for (const Json& item : items) {
        const auto key = item.As<Vec4>();
        // Curve::At searches the keys by time and divides by the gap between neighbours, so two
        // equal times are refused as well.
        if (!keys.empty() && key.x <= keys.back().time)
            item.Fail("keys must be in order of time");
        keys.push_back({key.x, {key.y, key.z, key.w}});
    }
    return keys;
}

// Gives the part's index and adds the part at its first mention. Parts are only ever appended, so
// indices handed out earlier stay right.
int PartIndex(Graph& graph, const std::string& part)
{
    if (std::ranges::find(graph.parts, part) == graph.parts.end())
        graph.parts.push_back(part);
    return static_cast<int>(std::ranges::find(graph.parts, part) - graph.parts.begin());
}

Graph::State ReadState(Graph& graph, const std::string& name, const Json& json)
{
    Graph::State state{.name = name, .loop = json.Get("loop", false)};
    // Copies the curves alone, each with the loop flag it was read with. Length, cues and loop are
    // not inherited.
    if (const auto base = json.Find("base"))
        state.curves = graph.states[ReadStateName(graph, *base)].curves;
    if (const auto parts = json.Find("parts"))
        for (const auto& [part, motions] : parts->Members())
            for (const auto& [key, channel] : {std::pair{"move", Graph::Channel::Move},
                                               {"turn", Graph::Channel::Turn},
                                               {"scale", Graph::Channel::Scale}})
                if (const auto keys = motions.Find(key)) {
                    state.curves.push_back({PartIndex(graph, part), channel, state.loop, ReadKeys(*keys)});
                    // Keys are in order, so the last one ends the curve. Curves that end at 0.3
                    // and 0.5 make a state of 0.5 seconds, unless "seconds" says otherwise below.
                    state.seconds = std::max(state.seconds, state.curves.back().keys.back().time);
                }
    state.seconds = json.Get("seconds", state.seconds);
    if (const auto cues = json.Find("cues"))
        for (const auto& [cue, time] : cues->Members())
            state.cues.push_back({time.As<float>(), cue});
    return state;
}

Graph::Transition ReadTransition(const Graph& graph, const Json& json)
{
    Graph::Transition transition{.to = ReadStateName(graph, json["to"]),
                                 .atEnd = json.Get("atEnd", false),
                                 .blendSeconds = json.Get("blend", kDefaultBlendSeconds)};
    for (const Json& name : json.ItemsOf("from"))
        transition.from.push_back(ReadStateName(graph, name));
    if (const auto when = json.Find("when"))
        for (const auto& [name, value] : when->Members()) {
            const int parameter = graph.FindParameter(name);
            if (parameter < 0)
                value.Fail("there is no such parameter");
            const bool isInteger = graph.parameters[parameter].kind == Graph::Kind::Integer;
            // A bool becomes 0 or 1, the same form in which Animator stores bools and triggers, so
            // one comparison of integers serves all kinds.
            transition.conditions.push_back({parameter, isInteger ? value.As<int>() : value.As<bool>()});
        }
    return transition;
}

} // namespace

Vec3 AnimatorGraph::Curve::At(float time) const
{
    // With a last key at 2, a time of 4.5 becomes 0.5. A curve with its only key at 0 is left out,
    // as fmod by 0 gives no number.
    if (loop && keys.back().time > 0)
        time = std::fmod(time, keys.back().time);
    // Finds the first key later than `time`. Before the first key and after the last, the curve
    // holds the value at that end.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;
    const Key& last = *(next - 1);
    // Every stretch between two keys is eased by itself. Between keys at 1 and 3, a time of 2 is
    // half way.
    return glm::mix(last.value, next->value, Eased(Ease::InOutSine, (time - last.time) / (next->time - last.time)));
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Load(const std::string& name)
{
    static std::map<std::string, std::shared_ptr<const AnimatorGraph>> cache;
    // This makes an empty entry for a new name. If reading throws, the entry stays empty and the
    // next call tries again.
    auto& graph = cache[name];
    if (!graph)
        graph = Read(Json::Load("animators/" + name + ".json"));
    return graph;
}

std::shared_ptr<const AnimatorGraph> AnimatorGraph::Read(const Json& file)
{
    auto graph = std::make_shared<AnimatorGraph>();
    if (const auto list = file.Find("parameters"))
        for (const auto& [name, kind] : list->Members())
            graph->parameters.push_back(
                {name,
                 kind.AsOneOf<Kind>({{"bool", Kind::Bool}, {"integer", Kind::Integer}, {"trigger", Kind::Trigger}})});
    // Added one by one, as ReadState looks up base states among those already in the graph.
    for (const auto& [name, state] : file["states"].Members())
        graph->states.push_back(ReadState(*graph, name, state));
    if (graph->states.empty())
        file["states"].Fail("an animator needs a state");
    for (const Json& transition : file.ItemsOf("transitions"))
        graph->transitions.push_back(ReadTransition(*graph, transition));
    // Must follow all reading, or keys still to be read would be rejected.
    file.RejectUnreadKeys();
    return graph;
}

int AnimatorGraph::FindState(std::string_view name) const
{
    return IndexOf(states, name);
}

int AnimatorGraph::FindParameter(std::string_view name) const
{
    return IndexOf(parameters, name);
}

} // namespace engine
