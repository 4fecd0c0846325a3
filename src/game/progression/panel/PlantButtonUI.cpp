#include "game/progression/panel/PlantButtonUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/progression/score/Bounces.h"
#include "game/room/plants/PlantCreatingSystem.h"

#include <algorithm>

namespace game {
namespace {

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

void PlantButtonUI::Select()
{
    Rescale(*this, image->entity(), 1.15F, 0.35F);
}

void PlantButtonUI::Deselect()
{
    engine::Tween::KillAllOf(image->entity());
    image->entity().SetLocalScale(1);
}

void PlantButtonUI::OnCreate()
{
    button->OnClick.Subscribe(this, &PlantButtonUI::OnClick);
}

} // namespace game
