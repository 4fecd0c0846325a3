#pragma once

#include "engine/physics/ITriggerListener.h"
#include "game/foundation/EngineNames.h"

namespace engine {
class Decal;
}

namespace game {

/// A trigger volume with a level of light or damp, and a decal that shows it while a carried plant is inside.
class EnvironmentZone : public engine::Component, public engine::ITriggerListener {
public:
    Ref<engine::Decal> decalProjector;
    /// Without it the decal is never shown.
    bool movable = true;
    /// It spreads from its centre, as a device's does, and so ends at the room's walls. A room's own zones are drawn
    /// to end there.
    bool endsAtWalls = false;

    /// Whether its level is above the room's own, which is low: only then has it anything to show.
    virtual bool GivesAnything() const = 0;
    /// Whether it reaches that point, if the point lies within it.
    bool Reaches(Vec3 point) const;

    /// Keeps the decal shown until it is released, wherever a plant is carried.
    void HoldShown();
    void Release();

protected:
    /// Makes the plants inside enter anew, and so read the level again.
    void AnnounceLevel();

private:
    void OnCreate() override { Hide(); }
    void OnLateUpdate() override;
    void OnContactBegin(engine::Collider& other) override { OnContactStay(other); }
    void OnContactStay(engine::Collider& other) override;
    void OnContactEnd(const Ref<engine::Collider>& other) override;

    void Show();
    void Hide();
    void Draw();
    /// Ends the decal a little above the highest floor, top or board within the zone.
    void FitToSurfaces();
    bool Follows(const engine::Collider& other) const;

    bool canChange = true;
    bool shown = false;
};

} // namespace game
