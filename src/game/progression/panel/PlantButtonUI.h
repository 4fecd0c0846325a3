#pragma once

#include "engine/input/IPointerListener.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Button;
class Picture;
} // namespace engine

namespace game {

struct ObjectSO;

/// One plant that waits on the panel. Clicking it puts the plant into the player's hand, at the start point; dragging
/// it out of the panel takes it along under the pointer.
class PlantButtonUI final : public engine::Component, public engine::IPointerListener {
public:
    Ref<engine::Picture> image;
    Ref<engine::Button> button;

    /// A new button beside the hidden template. `GUID` is the skin's, or the plant's own if it has no skins.
    static PlantButtonUI& Create(const Entity& plantButtonTemplate, const ObjectSO& objectSO, const std::string& GUID);

    const ObjectSO& GetObjectSO() const { return *objectSO; }
    const std::string& GetGUID() const { return GUID; }

    /// The button stays until the plant has really been made, which it is not while something is carried.
    void OnClick() const;
    void Select();
    void Deselect();

    void OnPointerEnter(const engine::PointerEvent&) override { Select(); }
    void OnPointerExit(const engine::PointerEvent&) override { Deselect(); }
    void OnPointerDown(const engine::PointerEvent&) override { dragged = refused = false; }
    void OnPointerDrag(const engine::PointerEvent& event) override;

private:
    void OnCreate() override;
    bool IsOverPanel(Vec2 screenPoint) const;
    /// Whether something is carried, so that the plant cannot be taken; the first time in a press, the hand says so.
    bool RefusedForAFullHand();

    const ObjectSO* objectSO = nullptr;
    std::string GUID;
    /// The press became a drag of this plant, which no longer counts as a click.
    bool dragged = false;
    /// The press asked for this plant while the hand was full, and has been told so.
    bool refused = false;
};

} // namespace game
