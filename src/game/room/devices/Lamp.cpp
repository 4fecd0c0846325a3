/*
 * Steps a light through its states with two flags, isWorking and secondProjectorOn, the second of
 * which is set only together with the first. The switching methods change the flags, then call
 * ShowState, which derives lights, zones, shade and flame from them. The sound comes last, since
 * it depends on the new state.
 */
#include "game/room/devices/Lamp.h"

#include "engine/animation/Animator.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/room/zones/EnvironmentSunlight.h"

namespace game {

void Lamp::RightClickAction()
{
    // Needs the old isWorking, so it must stay before the next line. The pair (isWorking,
    // secondProjectorOn) goes from (off, off) to (on, off), (on, on) and back; for a candle or
    // keepsake the second stays off and the click simply toggles.
    secondProjectorOn = IsOrdinary() && isWorking && !secondProjectorOn;
    isWorking = secondProjectorOn || !isWorking;
    ShowState();
    if (IsOrdinary())
        PlaySwitchSound();
}

void Lamp::SwitchTo(bool on)
{
    if (on == isWorking)
        return;
    // A click on an ordinary lamp in its first step would light the second projector, so switching
    // that lamp off is done directly below.
    if (on || !IsOrdinary()) {
        RightClickAction();
        return;
    }
    isWorking = secondProjectorOn = false;
    ShowState();
    PlaySwitchSound();
}

void Lamp::SwitchOver()
{
    if (!isWorking || !IsOrdinary())
        return;
    if (!secondProjectorOn) {
        RightClickAction();
        return;
    }
    // isWorking stays true, so this step plays the turn-on sound.
    secondProjectorOn = false;
    ShowState();
    PlaySwitchSound();
}

bool Lamp::IsOrdinary() const
{
    const std::string& name = entity().name;
    return !candle && name != MarryMeSign && name != MarryFlashlight && name != WeddingRing;
}

void Lamp::ShowState()
{
    // A lamp with one projector looks the same in both steps.
    const bool second = secondProjectorOn && HasSecondProjector();
    const bool first = isWorking && !second;
    if (lightMin)
        lightMin->SetEnabled(first);
    if (lightMax)
        lightMax->SetEnabled(second);
    for (std::size_t index = 0; index < environmentSunlights.size(); ++index) {
        // Entry 0 follows the first step, and later entries follow the second.
        const bool lit = index == 0 ? first : second;
        environmentSunlights[index]->decalProjector->SetEnabled(lit);
        environmentSunlights[index]->SetLevel(lit ? Sunlight::Middle : Sunlight::Low);
    }
    if (shade)
        for (auto* renderer : shade->FindAllInChildren<engine::MeshRenderer>())
            renderer->material.emission = isWorking ? 1 : 0;
    if (candleFlame)
        candleFlame->SetActive(isWorking);
    if (entity().name == WeddingRing)
        entity().Get<engine::Animator>().SetBool("Open", isWorking);
}

} // namespace game
