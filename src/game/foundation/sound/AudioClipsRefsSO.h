#pragma once

#include "engine/audio/AudioClip.h"

namespace game {

/// The variants of every sound effect. A list may be empty.
struct AudioClipsRefsSO {
    using Clips = std::vector<engine::AudioClip>;

    /// content/sound/effects.json, read once.
    static const AudioClipsRefsSO& Load();

    Clips objectPlaced;
    Clips objectSelected;
    Clips objectRemoved;
    Clips canNotPlaceObject;
    Clips spawnButton;
    Clips buttonClicked;
    Clips catMeow;
    Clips dogBark;
    Clips typing;
    Clips ding;
    Clips boxOpen;
    Clips boxTakeItem;
    Clips boxDisappear;
    Clips recievePoints;
    Clips coinsNotEnough;
    Clips cardDraw;
    Clips diaryPages;
    Clips objectTurnOn;
    Clips objectTurnOff;
    Clips taskCompleted;
};

} // namespace game
