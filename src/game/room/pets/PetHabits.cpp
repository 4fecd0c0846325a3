/*
 * Turns the habits file into one table that is built on first use and then shared. Read goes in
 * order of dependence: modes, then states, then the links between them, so that ReadId can check
 * each reference against what is already known.
 */
#include "game/room/pets/PetHabits.h"

#include "engine/core/Json.h"

namespace game {
namespace {

using engine::Json;

template <typename Map>
int ReadId(const Json& id, const Map& known)
{
    if (!known.contains(id.As<int>()))
        id.Fail("nothing has this id");
    return id.As<int>();
}

PetHabits Read(const Json& file)
{
    PetHabits habits;
    for (const auto& [animatorState, id] : file["modes"].Members())
        habits.modes[id.As<int>()] = animatorState;
    for (const Json& state : file["states"].Items())
        habits.states[state["id"].As<int>()] = {.wanders = state.Get("wanders", false),
                                                .visits = state.Get<std::string>("visits", ""),
                                                .climbsIn = state.Get("climbsIn", false),
                                                .mode = ReadId(state["mode"], habits.modes),
                                                .facesPlayer = state.Get("facesPlayer", false),
                                                .seconds = state["seconds"].As<engine::Vec2>()};
    // A second pass, because a state may name one that stands later in the file, which ReadId
    // would have refused during the first.
    for (const Json& state : file["states"].Items())
        for (const Json& next : state["next"].Items())
            habits.states[state["id"].As<int>()].next.push_back(ReadId(next, habits.states));
    habits.start = ReadId(file["start"], habits.states);
    habits.escape = ReadId(file["escape"], habits.states);
    // Has to follow all the reading, or keys not yet read would be rejected.
    file.RejectUnreadKeys();
    return habits;
}

} // namespace

const PetHabits& PetHabits::Load()
{
    static const PetHabits habits = Read(Json::Load("pets/habits.json"));
    return habits;
}

} // namespace game
