#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Placement.h"
#include "game/foundation/EngineNames.h"

#include <optional>

namespace engine {
class Label;
class Picture;
} // namespace engine

namespace game {

class Plant;

/// The panel that slides in while a plant is carried in a story room: who it is, what it needs, and which of that the
/// place under it gives.
class PlantNeeds final : public engine::Component {
public:
    /// One wish: its icon is lit, and its text in the main colour, while it is met.
    struct NeedsInfo {
        Ref<engine::Picture> iconBG, icon;
        Ref<engine::Label> text;
    };

    static inline Ref<PlantNeeds> Instance;

    /// What slides and hides.
    Ref<Entity> panel;
    Ref<engine::Picture> plantImage;
    Ref<engine::Label> plantName;
    NeedsInfo sunlightInfo, humidityInfo, tipInfo;
    /// Under a wish that the place does not meet: the light or the air that the plant would have there.
    Ref<engine::Label> sunlightHere, humidityHere;
    engine::Color blockedColor, mainColor;

    /// What the panel covers on the screen where it comes to rest, in pixels, as tall as it may grow while the plant is
    /// carried, from the moment a plant is taken until it starts to slide away; nothing otherwise.
    std::optional<engine::Area> ShownArea() const;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnLateUpdate() override;

    void Show();
    void HideAnimation();
    void Mark(const NeedsInfo& info, bool met) const;
    template <typename Level>
    void Tell(engine::Label& here, Level wish, Level given) const;

    Ref<Plant> plant;
    float restHeight = 0;
    engine::Tween slide;
};

} // namespace game
