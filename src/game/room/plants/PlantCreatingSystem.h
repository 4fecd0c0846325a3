#pragma once

#include "game/foundation/EngineNames.h"
#include "game/foundation/assets/ModelTemplate.h"
#include "game/foundation/services/ISavedProgress.h"
#include "game/room/plants/PotPicker.h"

#include <map>
#include <string>

namespace game {

struct InfoForPlantConstructor;
struct ObjectSO;

/// Makes the room's plants: new ones for the player's hand, and the saved ones.
class PlantCreatingSystem final : public engine::Component, public ISavedProgress {
public:
    struct OnPlantCreatedEventArgs {
        int ID = 0;
        std::string GUID;
    };

    static inline Ref<PlantCreatingSystem> Instance;

    Ref<Entity> plantsParent;
    /// Inactive, with a Plant that has neither a model nor pots yet.
    Ref<Entity> plantTemplate;

    Event<const OnPlantCreatedEventArgs&> OnPlantCreated;
    /// Once in the room's life: at its first new plant, before the plant is in the hand.
    Event<> OnFirstObjectCreated;
    Event<> OnPlantsLoaded;
    /// True until the room's first new plant has been made.
    bool IsFirstObjectSelected = true;

    /// Puts a plant of that skin, in a random pot, in the player's hand. It waits at the start point, or, drawn out of
    /// the panel by a drag, comes under the pointer and goes along with the drag. Does nothing while the hand is busy,
    /// or when the plant has skins and none has this GUID.
    void CreatePlant(const ObjectSO& objectSO, const std::string& guid, bool drawnOut = false);

    void LoadProgress(const PlayerProgress& progress) override;
    /// A carried plant is saved as waiting on the panel; in creative mode, as standing where it was picked up.
    void UpdateProgress(PlayerProgress& progress) override;

private:
    void OnCreate() override { Instance = this; }
    void LoadPlant(const InfoForPlantConstructor& record);

    std::map<const std::vector<ModelTemplate>*, PotPicker> pickers;
};

} // namespace game
