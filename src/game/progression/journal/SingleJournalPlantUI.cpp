/*
 * Fills one cell from a plant's data, with its journal picture, its name and a marker for plants
 * new in the collection.
 */
#include "game/progression/journal/SingleJournalPlantUI.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/foundation/assets/ObjectSO.h"

namespace game {

void SingleJournalPlantUI::UpdateVisual(const ObjectSO& plant, bool newInCollection) const
{
    plantImage->sprite = plant.journalSprite;
    plantName->text = ToString(plant.objectName);
    newNotifyer->SetActive(newInCollection);
}

} // namespace game
