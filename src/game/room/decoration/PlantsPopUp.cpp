/*
 * Hides and brings back the entity's children by key. O hides them and remembers them in
 * `plantsList`, P brings the remembered ones back one after another with a sound and a bounce, and
 * L brings them all back at once. P leaves the list as it is while L empties it, so after L
 * neither has anything to show until O is pressed again.
 */
#include "game/room/decoration/PlantsPopUp.h"

#include "engine/input/Devices.h"
#include "engine/tween/Tween.h"
#include "game/foundation/sound/SoundManager.h"

#include <utility>

namespace game {

void PlantsPopUp::OnUpdate()
{
    const engine::Devices& devices = engine::Devices::Get();
    if (devices.WentDown(engine::Key::O))
        HidePlants();
    if (devices.WentDown(engine::Key::P))
        StartRoutine(SpawnPlants());
    if (devices.WentDown(engine::Key::L))
        ShowPlants();
}

void PlantsPopUp::HidePlants()
{
    plantsList.clear();
    for (Entity* plant : entity().Children()) {
        plantsList.emplace_back(plant);
        plant->SetActive(false);
    }
}

void PlantsPopUp::ShowPlants()
{
    for (const Ref<Entity>& plant : std::exchange(plantsList, {}))
        plant->SetActive(true);
}

engine::Routine PlantsPopUp::SpawnPlants()
{
    // The size is read again after each wait, so the routine ends early if L has emptied the list
    // meanwhile.
    for (std::size_t index = 0; index < plantsList.size(); ++index) {
        Animate(*plantsList[index]);
        // Shorter than the 0.35 seconds of one plant's bounce, so neighbouring plants overlap in
        // their movement.
        co_await engine::Seconds(0.1F);
    }
}

void PlantsPopUp::Animate(Entity& plantTransform)
{
    using enum engine::Ease;
    SoundManager::Instance->OnPlantPlaced();
    plantTransform.SetActive(true);
    // Taken before the hop starts, so that the second move lands the plant at the height it had.
    const float y = plantTransform.Position().y;
    Component::Animate(plantTransform).MoveYTo(y + 1, 0.15F, InSine).MoveYTo(y, 0.1F, OutSine);
    Component::Animate(plantTransform)
        .ScaleYTo(1.1F, 0.1F, InOutSine)
        .ScaleYTo(0.9F, 0.05F, InOutSine)
        .ScaleYTo(1.1F, 0.05F, InOutSine)
        .ScaleYTo(0.9F, 0.05F, InOutSine)
        .ScaleYTo(1, 0.1F, InOutSine);
}

} // namespace game
