/*
 * Marks the levels that the plant in hand needs, once at the start, and afterwards turns the two
 * pointers as RefreshNeeds passes new levels.
 */
#include "game/room/grid/NeedsVisualUI.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/room/grid/GridPlacementManager.h"
#include "game/room/grid/LevelName.h"

namespace game {

void NeedsVisualUI::OnStart()
{
    // The hand is read just this once, so with no plant in it at the start all the marks stay off.
    const auto& piece = GridPlacementManager::Instance->InHand();
    for (std::size_t level = 0; level < sunlightVisualArray.size(); ++level) {
        sunlightVisualArray[level]->SetActive(piece && piece->objectSO->sunlight == static_cast<Sunlight>(level));
        humidityVisualArray[level]->SetActive(piece && piece->objectSO->humidity == static_cast<Humidity>(level));
    }
}

void NeedsVisualUI::RefreshNeeds(Sunlight sunlight, Humidity humidity)
{
    engine::Log::Info(LevelName(sunlight) + " / " + LevelName(humidity));
    // When the sunlight pointer refuses its turn, the humidity pointer is not asked in that call.
    if (Turn(*sunlightPointer, previousSunlight, sunlight) && Turn(*humidityPointer, previousHumidity, humidity))
        engine::Log::Info(sunlightPointer->name + " rotation = " + std::to_string(sunlightPointer->LocalEuler().z));
}

template <typename Level>
bool NeedsVisualUI::Turn(Entity& pointer, Level& previous, Level level)
{
    constexpr float kStepDegrees = 60;
    // `previous` stays at High here, so a Middle that follows turns the pointer back by one step
    // of 60 degrees.
    if (previous == Level::High && level == Level::Low)
        return false;
    if (level != previous)
        Animate(pointer).LocalRotateBy({0, 0, level > previous ? kStepDegrees : -kStepDegrees}, 0.5F);
    previous = level;
    return true;
}

} // namespace game
