#include "game/progression/panel/PlantButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/progression/panel/BuildingButtonsUI.h"
#include "game/progression/score/Bounces.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/PlantCreatingSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {
namespace {

/// How steeply a drag may rise and still run along the strip: about a quarter of a right angle.
constexpr float kAlongStrip = 0.5F;

engine::Sprite GetSprite(const ObjectSO& plant, const std::string& guid)
{
    if (plant.variantsList.empty())
        return plant.journalSprite;
    const auto skin = std::ranges::find(plant.variantsList, guid, &Variant::GUID);
    return skin == plant.variantsList.end() ? engine::Sprite() : skin->variantSprite;
}

} // namespace

PlantButtonUI& PlantButtonUI::Create(const Entity& plantButtonTemplate, const ObjectSO& objectSO,
                                     const std::string& GUID)
{
    Entity& tile = plantButtonTemplate.Spawn();
    auto& created = tile.Get<PlantButtonUI>();
    created.objectSO = &objectSO;
    created.GUID = GUID;
    created.image->sprite = GetSprite(objectSO, GUID);
    tile.SetLocalScale(0.5F);
    created.Animate(tile).ScaleTo(1.1F, 0.1F, engine::Ease::InOutSine).ScaleTo(1, 0.2F, engine::Ease::InOutSine);
    return created;
}

void PlantButtonUI::OnClick() const
{
    PlantCreatingSystem::Instance->CreatePlant(*objectSO, GUID);
}

bool PlantButtonUI::RefusedForAFullHand()
{
    // The plant stays on the panel, and what is in the hand tells why.
    MovementSystem& hand = *MovementSystem::Instance;
    if (!hand.IsBusy())
        return false;
    if (!std::exchange(refused, true))
        hand.RefuseForAFullHand();
    return true;
}

void PlantButtonUI::Select()
{
    Rescale(*this, image->entity(), 1.15F, 0.35F);
}

void PlantButtonUI::Deselect()
{
    engine::Tween::KillAllOf(image->entity());
    image->entity().SetLocalScale(1);
}

void PlantButtonUI::OnPointerDrag(const engine::PointerEvent& event)
{
    // Along a strip that holds more than it shows, a drag scrolls it; any other drag, into the room even at a slant,
    // is one of the plant.
    const auto* strip = entity().FindInParents<engine::ScrollView>();
    if (!dragged && strip && strip->Range() > 0 && std::abs(event.delta.y) < kAlongStrip * std::abs(event.delta.x)) {
        event.passedOn = true;
        return;
    }
    dragged = true;
    // Out of the panel, it goes into the room with the pointer; until then, letting go leaves it where it was.
    if (!IsOverPanel(event.position) && !RefusedForAFullHand())
        PlantCreatingSystem::Instance->CreatePlant(*objectSO, GUID, /*drawnOut=*/true);
}

bool PlantButtonUI::IsOverPanel(Vec2 screenPoint) const
{
    const auto* panel = entity().FindInParents<BuildingButtonsUI>();
    return panel && panel->tray->Get<engine::Rect>().ScreenArea().Contains(screenPoint);
}

void PlantButtonUI::OnCreate()
{
    button->OnClick.Subscribe(this, [this] {
        if (!dragged && !RefusedForAFullHand())
            OnClick();
    });
}

} // namespace game
