/*
 * Reads the clips of the game's sound effects from one JSON file, keyed by event name. Load does
 * the reading on its first call and returns the same constant object from then on, so references
 * to its lists, such as those that SoundManager's subscriptions hold, stay good while the game
 * runs.
 */
#include "game/foundation/sound/AudioClipsRefsSO.h"

#include "engine/core/Json.h"

namespace game {
namespace {

AudioClipsRefsSO Read(const engine::Json& file)
{
    const auto clips = [&](const std::string& event) {
        // An event that the file does not mention gets an empty list, which SoundManager::Play
        // passes over in silence.
        return file.Has(event) ? engine::AudioClip::FromRecipe(event, file[event]) : AudioClipsRefsSO::Clips();
    };
    AudioClipsRefsSO all{
        .objectPlaced = clips("objectPlaced"),
        .objectSelected = clips("objectSelected"),
        .objectRemoved = clips("objectRemoved"),
        .canNotPlaceObject = clips("canNotPlaceObject"),
        .spawnButton = clips("spawnButton"),
        .buttonClicked = clips("buttonClicked"),
        .catMeow = clips("catMeow"),
        .dogBark = clips("dogBark"),
        .typing = clips("typing"),
        .ding = clips("ding"),
        .boxOpen = clips("boxOpen"),
        .boxTakeItem = clips("boxTakeItem"),
        .boxDisappear = clips("boxDisappear"),
        .recievePoints = clips("recievePoints"),
        .coinsNotEnough = clips("coinsNotEnough"),
        .cardDraw = clips("cardDraw"),
        .diaryPages = clips("diaryPages"),
        .objectTurnOn = clips("objectTurnOn"),
        .objectTurnOff = clips("objectTurnOff"),
        .taskCompleted = clips("taskCompleted"),
    };
    // Has to follow the lookups above, as it rejects the keys that none of them asked for.
    file.RejectUnreadKeys();
    return all;
}

} // namespace

const AudioClipsRefsSO& AudioClipsRefsSO::Load()
{
    static const AudioClipsRefsSO all = Read(engine::Json::Load("sound/effects.json"));
    return all;
}

} // namespace game
