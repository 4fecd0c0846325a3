#include "game/room/carry/BigItemPickUpUI.h"

#include "engine/core/Time.h"
#include "engine/ui/Picture.h"
#include "game/room/carry/MovableItem.h"

namespace game {

void BigItemPickUpUI::StartFilling()
{
    fillImage->fill = 0;
    entity().SetActive(true);
}

void BigItemPickUpUI::StopFilling()
{
    fillImage->fill = 0;
    entity().SetActive(false);
}

void BigItemPickUpUI::OnUpdate()
{
    fillImage->fill += engine::Time::Delta() / kFillDuration;
    if (fillImage->fill < 1)
        return;
    StopFilling();
    entity().FindInParents<MovableItem>()->BigItemStartMoving();
}

} // namespace game
