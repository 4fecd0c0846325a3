/*
 * Turns the "moves" of an entry in a room file into components that animate the thing or a named
 * part of it. AddMotion finds the part for each move, and AddMove picks the component by the key
 * that the move contains.
 */
#include "game/scenes/room/RoomMotion.h"

#include "game/room/decoration/FanBody.h"
#include "game/room/decoration/FanProp.h"
#include "game/room/decoration/FanRotation.h"
#include "game/room/decoration/LightMotion.h"
#include "game/room/decoration/SoftBone.h"
#include "game/room/decoration/WindSwing.h"

namespace game {

namespace {

using engine::Json;

// Along x the part goes from -1 to 1 and back, turning halfway through the cycle; along z it goes
// from 1 to -1 and back, turning at 0.4. The z cycle is longer, so the path varies: with 10
// seconds, x repeats every 10 and z every 13, and the two line up again only after 130.
void AddDrift(Entity& part, Vec2 reach, float seconds)
{
    auto& drift = part.Add<LightMotion>();
    drift.m_movementPathX = {{{0, -1}, {0.5F, 1}, {1, -1}}};
    drift.m_movementPathZ = {{{0, 1}, {0.4F, -1}, {1, 1}}};
    drift.m_movementMagnitudeXZ = reach;
    drift.m_cycleDurationXZ = {seconds, seconds * 1.3F};
}

// The first key found decides, in the order below, so a move with both "spin" and "sway" only
// spins. A move with none of the others is read as a "lean".
void AddMove(Entity& part, const Json& move, float variety)
{
    if (const auto speed = move.Find("spin")) {
        part.Add<FanRotation>().rotationSpeed = speed->As<Vec3>();
    } else if (const auto seconds = move.Find("roll")) {
        part.Add<FanProp>().time = seconds->As<float>();
    } else if (const auto angles = move.Find("swing")) {
        auto& body = part.Add<FanBody>();
        // The swing is centred on the part's present pose: at an angle of 10, a swing of 30 runs
        // from -20 to 40.
        body.from = part.LocalEuler() - angles->As<Vec3>();
        body.to = part.LocalEuler() + angles->As<Vec3>();
        body.time = move.Get("seconds", body.time);
    } else if (const auto gust = move.Find("sway")) {
        auto& wind = part.Add<WindSwing>();
        wind.swing = gust->As<Vec3>();
        wind.speed = move.Get("speed", wind.speed);
        // AddArchitecture passes the distance from the world's origin, so copies of one model at
        // different distances sway out of step.
        wind.offset = variety;
    } else if (const auto reach = move.Find("drift")) {
        AddDrift(part, reach->As<Vec2>(), move["seconds"].As<float>());
    } else {
        part.Add<SoftBone>().height = move["lean"].As<float>();
    }
}

} // namespace

void AddMotion(Entity& thing, const Json& entry, float variety)
{
    for (const Json& move : entry.ItemsOf("moves")) {
        const auto name = move.Find("part");
        Entity* part = name ? thing.FindDescendant(name->As<std::string>()) : &thing;
        // Only a search by name can give null, so `name` is set here.
        if (!part)
            name->Fail("the model has no such part");
        AddMove(*part, move, variety);
    }
}

} // namespace game
