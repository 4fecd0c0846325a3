/*
 * Plays a note over and over from the same spot, however often it is interrupted.
 */
#include "game/progression/score/RisingNote.h"

#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 3;
constexpr float kRise = 20;

} // namespace

void RisingNote::Play()
{
    Entity& note = entity();
    // Remembered on the first play only. Read again in mid-rise, it would start each replay
    // higher: a note resting at 100 and caught at 115 would then climb to 135.
    if (!restingPlace)
        restingPlace = note.LocalPosition();
    // Otherwise an earlier fade could still run its ending and hide the note that has just
    // restarted.
    engine::Tween::KillAllOf(note);
    note.SetLocalPosition(*restingPlace);
    note.GetOrAdd<engine::Opacity>().alpha = 0;
    note.SetActive(true);
    Animate(note).FadeTo(1, kFadeInSeconds).FadeTo(0, kFadeOutSeconds, engine::Ease::InCubic).Then([this] {
        entity().SetActive(false);
    });
    Animate(note).LocalMoveYTo(restingPlace->y + kRise, kFadeInSeconds + kFadeOutSeconds, engine::Ease::OutExpo);
}

std::string OutOf(int score, int goal)
{
    return std::to_string(score) + " / " + std::to_string(goal);
}

} // namespace game
