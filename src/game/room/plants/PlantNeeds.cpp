#include "game/room/plants/PlantNeeds.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Rect.h"
#include "game/foundation/services/IPersistentProgressService.h"
#include "game/foundation/translation/LocalizationManager.h"
#include "game/progression/unlocks/CollectionManager.h"
#include "game/room/carry/MovementSystem.h"
#include "game/room/plants/NeedLooks.h"
#include "game/room/plants/Plant.h"

namespace game {

namespace {

using engine::Ease;

constexpr float kSlide = 200;
constexpr float kOvershoot = 10;

template <typename Need>
void Describe(const PlantNeeds::NeedsInfo& info, Need need)
{
    info.iconBG->sprite = info.icon->sprite = IconOf(need);
    info.text->text = LocalizationManager::Localize(KeyOf(need));
}

} // namespace

void PlantNeeds::OnStart()
{
    restHeight = panel->LocalPosition().y;
    panel->SetActive(false);
    MovementSystem::Instance->OnStartGrabbing.Subscribe(this, &PlantNeeds::Show);
    MovementSystem::Instance->OnStopGrabbing.Subscribe(this, &PlantNeeds::HideAnimation);
}

void PlantNeeds::Show()
{
    if (CurrentProgress().CreativeMode || !MovementSystem::Instance->GetMovingPlant())
        return;
    plant = MovementSystem::Instance->GetMovingPlant();
    const ObjectSO& kind = plant->GetObjectSO();
    plantImage->sprite =
        plant->GetHasVariant() ? kind.variantsList[plant->GetVariantIndex()].variantSprite : kind.sprite;
    plantName->text = CollectionManager::Instance->GetPlantNameLocalize(kind.objectName);
    const std::string tip = CollectionManager::Instance->GetPlantTipLocalize(kind.objectName);
    tipInfo.text->text = tip.substr(0, tip.find_last_not_of(" \n") + 1);

    Describe(sunlightInfo, kind.sunlight);
    Describe(humidityInfo, kind.humidity);
    // Until a place tells them what it gives, a line such as it will tell, for the card to be measured by.
    for (engine::Label* here : {sunlightHere.Get(), humidityHere.Get()})
        here->text = LocalizationManager::Localize("Need_Here", {sunlightInfo.text->text});

    slide.Kill();
    panel->SetActive(true);
    panel->SetLocalPosition({panel->LocalPosition().x, restHeight - kSlide, 0});
    slide = Animate(*panel)
                .LocalMoveYTo(restHeight + kOvershoot, 0.2F, Ease::OutSine)
                .LocalMoveYTo(restHeight, 0.1F, Ease::InOutSine);
}

void PlantNeeds::HideAnimation()
{
    if (!plant)
        return;
    plant = nullptr;
    slide.Kill();
    const float height = panel->LocalPosition().y;
    slide = Animate(*panel)
                .LocalMoveYTo(height + kOvershoot, 0.1F, Ease::InOutSine)
                .LocalMoveYTo(height - kSlide, 0.2F, Ease::InSine)
                .Then([this] { panel->SetActive(false); });
}

void PlantNeeds::OnLateUpdate()
{
    if (!plant)
        return;
    Mark(sunlightInfo, plant->GetSunlight() == plant->objectSO->sunlight);
    Mark(humidityInfo, plant->GetHumidity() == plant->objectSO->humidity);
    Mark(tipInfo, plant->PlantHasBonusStar());
    Tell(*sunlightHere, plant->objectSO->sunlight, plant->GetSunlight());
    Tell(*humidityHere, plant->objectSO->humidity, plant->GetHumidity());
}

std::optional<engine::Area> PlantNeeds::ShownArea() const
{
    if (!plant)
        return std::nullopt;
    // It may still be sliding in from below, and grow down by a line under each wish that the place meets, which may
    // yet say what another place gives instead as the plant is carried on.
    const engine::Area now = panel->Get<engine::Rect>().ScreenArea();
    float grows = 0;
    for (const Ref<engine::Label>& here : {sunlightHere, humidityHere})
        if (!here->entity().IsActiveSelf())
            grows += here->PreferredHeight(here->entity().Get<engine::Rect>().size.x) +
                     here->entity().Parent()->Get<engine::Layout>().spacing;
    const float ppu = engine::Canvas::PixelsPerUnit();
    const Vec2 toRest(0, (restHeight - panel->LocalPosition().y) * ppu);
    return engine::Area{now.min + toRest - Vec2(0, grows * ppu), now.max + toRest};
}

template <typename Level>
void PlantNeeds::Tell(engine::Label& here, Level wish, Level given) const
{
    // A need is met only by the very level it names, so a place with more of it says what it gives instead.
    here.entity().SetActive(given != wish);
    if (given != wish)
        here.text = LocalizationManager::Localize("Need_Here", {LocalizationManager::Localize(KeyOf(given))});
}

void PlantNeeds::Mark(const NeedsInfo& info, bool met) const
{
    info.icon->entity().Parent()->SetActive(met);
    info.text->color = met ? mainColor : blockedColor;
}

} // namespace game
