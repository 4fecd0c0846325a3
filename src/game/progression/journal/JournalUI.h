#pragma once

#include "engine/tween/Tween.h"
#include "game/foundation/EngineNames.h"
#include "game/foundation/input/PlayerInputActions.h"

namespace engine {
class Button;
} // namespace engine

namespace game {

class JournalPlantSkinUI;
class JournalPlantUI;
struct ObjectSO;

/// The book of all the game's plants, two to a page, which slides up over the room.
class JournalUI final : public engine::Component {
public:
    static inline Ref<JournalUI> Instance;

    std::vector<Ref<Entity>> collectionPages;
    Ref<engine::Button> nextPageButton;
    Ref<engine::Button> previousPageButton;
    Ref<engine::Button> closeButton;
    Ref<Entity> journalTransform;
    /// The level's own pair of things beside the book.
    Ref<Entity> decorLeftTransform;
    Ref<Entity> decorRightTransform;
    Ref<Entity> darkBG;

    Event<> OnShow;
    Event<> OnHide;

    void Show();
    /// Raises OnHide and slides the book away, even a closed one; it is made inactive when it has gone.
    void HideJournal();
    void UpdateJournal() const;
    void ChangePage(int increment);
    void GoToPage(int newPageIndex);
    /// Null for a plant that the book lacks.
    JournalPlantUI* EntryOf(const ObjectSO& plant) const;
    // What a plant's entry shows; empty for a plant that the book lacks.
    std::string GetTip(const ObjectSO& plant) const;
    std::string GetPlantName(const ObjectSO& plant) const;
    std::vector<Ref<JournalPlantSkinUI>> GetSkins(const ObjectSO& plant) const;
    std::vector<std::string> GetCollectedSkins(const ObjectSO& plant) const;

    static int GetDecorIndexByLevel(const std::string& sceneName);

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnEnable() override { playerInputActions.Journal.Enable(); }
    void OnDisable() override { playerInputActions.Journal.Disable(); }

    void BindGamepad();
    std::vector<JournalPlantUI*> ShownEntries() const;
    void StepThroughSkins(int step);
    void BuySelectedSkin() const;
    void StopSliding() const;

    PlayerInputActions playerInputActions;
    bool isOpen = false;
    int pageIndex = 0;
    /// Which entry of the shown page the gamepad is on; -1 for neither yet.
    int plantPageIndex = -1;
    Vec3 journalPosition;
    Vec3 decorLeftPosition;
    Vec3 decorRightPosition;
};

} // namespace game
