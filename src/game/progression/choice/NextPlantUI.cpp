/*
 * Fills a card from one dealt variant and turns pointer and gamepad input into selections in the
 * window. Create spawns the card, writes its texts, builds the strip and leaves it at zero opacity
 * until AppearAnimation. Two indices into the same variant list then live side by side:
 * variantNumber stays at the dealt skin and gives the price, while chosenSkin follows the strip
 * and gives the picture. Pointer clicks pass the guard in PlantChosen, gamepad steps go through
 * ChangeSkin, and both end in PlantChosenFromGamepad, which calls the window's Instance.
 */
#include "game/progression/choice/NextPlantUI.h"

#include "engine/core/Dice.h"
#include "engine/core/Time.h"
#include "engine/scene/Opacity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/assets/ObjectSO.h"
#include "game/progression/NeedsDisplay.h"
#include "game/progression/choice/ChooseNextPlantWindowUI.h"
#include "game/progression/choice/NextPlantSkinUI.h"
#include "game/progression/unlocks/CollectionManager.h"

#include <cmath>

namespace game {

namespace {

using engine::Ease;

// After an accepted click, further ones on this card are dropped for this long, so a double click
// does not select it and deselect it at once.
constexpr float kChooseGuardSeconds = 0.6F;

} // namespace

NextPlantUI& NextPlantUI::Create(const Entity& nextPlantTemplate, const ObjectSO& objSO, int index, int variantNumber)
{
    auto& card = nextPlantTemplate.Spawn().Get<NextPlantUI>();
    card.objectSO = &objSO;
    card.index = index;
    card.variantNumber = variantNumber;

    CollectionManager& collection = *CollectionManager::Instance;
    const Variant& dealt = objSO.variantsList.at(variantNumber);
    card.cost->text = std::to_string(dealt.price);
    card.score->text = std::to_string(objSO.score + RarityBonus(dealt.rareLevel));
    card.plantName->text = collection.GetPlantNameLocalize(objSO.objectName);
    card.tip->text = collection.GetPlantTipLocalize(objSO.objectName);
    card.needs->Show(objSO);
    // The plant is entered as soon as its card is dealt, whether or not it is chosen later.
    collection.AddPlantToCollection(objSO.GUID);
    card.notifyerNew->SetActive(collection.PlantCardOpen(dealt.GUID));

    // The level indexes arrays of three without a check, so it must be 0, 1 or 2.
    const auto rarity = static_cast<std::size_t>(dealt.rareLevel);
    for (const auto& looks : {card.cards, card.titles, card.rarityInfo})
        looks[rarity]->SetActive(true);
    card.plantName->color = card.plantNameColors[rarity];
    card.BuildStrip();
    // After BuildStrip, because UpdateVisual outlines the thumbnail at chosenSkin and the strip
    // must exist by then.
    card.ChooseSkin(variantNumber);
    card.Hide();
    return card;
}

void NextPlantUI::OnCreate()
{
    entity().Get<engine::Button>().OnClick.Subscribe(this, [this] { PlantChosen(false); });
    randomButton->OnClick.Subscribe(this, &NextPlantUI::GetRandomSkin);
    auto& actions = playerInputActions.ChoosePlant;
    actions.LeftSkin.OnPerformed.Subscribe(this, [this] { ChangeSkin(-1); });
    actions.RightSkin.OnPerformed.Subscribe(this, [this] { ChangeSkin(1); });
    // Each card listens to the action on its own; hover picks the one that answers.
    actions.RandomSkin.OnPerformed.Subscribe(this, [this] {
        if (hover)
            GetRandomSkin();
    });
}

void NextPlantUI::OnDisable()
{
    playerInputActions.ChoosePlant.Disable();
    // The pictures of a card's skins take megabytes, and are made again when the cards are next shown, and so do the
    // models that they were made from, unless the room shows them.
    if (objectSO)
        for (const Variant& skin : objectSO->variantsList)
            skin.variantSprite.Forget();
    ModelTemplate::ForgetUnused();
}

void NextPlantUI::OnUpdate()
{
    const float amplitude = hover ? 4 : 8;
    const auto time = static_cast<float>(engine::Time::Now());
    // Covers a share of the remaining angle per frame: at rate 4 and a frame of 0.02 s that is 8%.
    // The clamp keeps a long frame, over 0.25 s at this rate, from overshooting.
    const auto approach = [](float angle, float target, float rate) {
        return angle + engine::DeltaAngle(angle, target) * engine::Clamp01(rate * engine::Time::Delta());
    };
    const Vec3 tilt = entity().LocalEuler();
    entity().SetLocalEuler({approach(tilt.x, std::sin(time) * amplitude, 4),
                            approach(tilt.y, std::cos(time) * amplitude, 4), approach(tilt.z, 0, 2)});
}

void NextPlantUI::BuildStrip()
{
    for (int i = 0; i < std::ssize(objectSO->variantsList); ++i) {
        auto& thumbnail = NextPlantSkinUI::Create(objectSO->variantsList[i], *skinTemplate);
        nextPlantSkinUIList.emplace_back(thumbnail);
        thumbnail.OnSkinChosen.Subscribe(this, [this, i] {
            // A click that the guard drops still changes the skin, since ChooseSkin runs either
            // way.
            PlantChosen(true);
            ChooseSkin(i);
            ChooseNextPlantWindowUI::Instance->UpdateButtonOnSkinChange();
        });
    }
}

void NextPlantUI::Hide() const
{
    entity().Get<engine::Opacity>().alpha = 0;
}

bool NextPlantUI::PreparePictures() const
{
    bool ready = plantImage->Prepare();
    // Prepare stands before the && so that it is called on each thumbnail even when an earlier
    // picture is not ready.
    for (const Ref<NextPlantSkinUI>& thumbnail : nextPlantSkinUIList)
        ready = thumbnail->skinImage->Prepare() && ready;
    return ready;
}

void NextPlantUI::AppearAnimation()
{
    entity().SetLocalScale(0.5F);
    entity().Get<engine::Opacity>().alpha = 1;
    Animate(entity()).ScaleTo(1.05F, 0.4F, Ease::OutSine).ScaleTo(1, 0.1F, Ease::InOutSine);
}

void NextPlantUI::LoopAnimation()
{
    Animate(entity()).ScaleTo(0.9F, 1.5F, Ease::InOutSine).Repeat(engine::Loop::BackAndForth);
}

void NextPlantUI::ActivateChoose()
{
    hover = true;
    Animate(entity()).ScaleTo(1.1F, 0.3F, Ease::InOutSine);
}

void NextPlantUI::DeactivateChoose()
{
    hover = false;
    // Running tweens of the card are finished first, so that they do not pull against the return
    // to size 1.
    engine::Tween::CompleteAllOf(entity());
    Animate(entity()).ScaleTo(1, 0.1F, Ease::InOutSine);
}

void NextPlantUI::PlantChosenFromGamepad(bool isSkinClick)
{
    ChooseNextPlantWindowUI& window = *ChooseNextPlantWindowUI::Instance;
    if (!isSkinClick || !window.IsPlantSelected(*this))
        window.PlantChosen(*this);
}

void NextPlantUI::DestroySelf() const
{
    entity().SetActive(false);
    entity().Destroy();
}

const std::string& NextPlantUI::GetGUID() const
{
    return objectSO->variantsList[chosenSkin].GUID;
}

const std::string& NextPlantUI::GetVariantGUID() const
{
    return objectSO->variantsList[variantNumber].GUID;
}

int NextPlantUI::GetPrice() const
{
    return objectSO->variantsList[variantNumber].price;
}

void NextPlantUI::OnPointerEnter(const engine::PointerEvent&)
{
    // The window first clears the highlight on all cards, this one included; the other order would
    // undo ActivateChoose.
    ChooseNextPlantWindowUI::Instance->DeactivateAllChooses(*this);
    ActivateChoose();
    isPointerOver = true;
}

void NextPlantUI::OnPointerExit(const engine::PointerEvent&)
{
    isPointerOver = false;
    DeactivateChoose();
}

void NextPlantUI::UpdateVisual() const
{
    const Variant& skin = objectSO->variantsList[chosenSkin];
    plantImage->sprite = skin.variantSprite;
    skinPrice->SetActive(skin.price != 0);
    skinPriceText->text = std::to_string(skin.price);
    skinPriceFree->SetActive(skin.price == 0);
    for (int i = 0; i < std::ssize(nextPlantSkinUIList); ++i)
        nextPlantSkinUIList[i]->ToggleOutline(i == chosenSkin);
}

void NextPlantUI::PlantChosen(bool isSkinClick)
{
    if (chooseGuard.IsRunning() || !isPointerOver)
        return;
    chooseGuard = After(kChooseGuardSeconds, [] {});
    PlantChosenFromGamepad(isSkinClick);
}

void NextPlantUI::ChooseSkin(int skinIndex)
{
    chosenSkin = skinIndex;
    UpdateVisual();
}

void NextPlantUI::ChangeSkin(int direction)
{
    if (!hover)
        return;
    const auto count = static_cast<int>(nextPlantSkinUIList.size());
    // Adding count keeps a step to the left from going negative: with 4 skins, skin 0 and
    // direction -1 give skin 3.
    ChooseSkin((chosenSkin + direction + count) % count);
    PlantChosenFromGamepad(true);
    scrollRect->CenterOn(nextPlantSkinUIList[chosenSkin]->entity());
}

void NextPlantUI::GetRandomSkin()
{
    const auto count = static_cast<int>(nextPlantSkinUIList.size());
    // An offset of at least 1 is added and wrapped: with 4 skins, skin 3 and offset 2 give skin 1.
    // A lone skin is left as it is.
    if (count > 1)
        ChooseSkin((chosenSkin + engine::Dice::Get().Range(1, count)) % count);
}

} // namespace game
