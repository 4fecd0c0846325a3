#pragma once

#include "game/foundation/assets/PlantName.h"
#include "support/playthrough/Mover.h"

namespace game {
class NextPlantUI;
class Plant;
} // namespace game

namespace support {

/// The part of the player that chooses cards and places plants. Throws Stuck.
class Gardener {
public:
    explicit Gardener(Mover& mover) : mover(mover), host(mover.host) {}

    /// One step toward a higher score: places a waiting plant, or else takes a choice, or else rearranges the room.
    void Grow();
    /// Gives each plant that lacks a star the best spot that is free; false if that gained nothing.
    bool Rearrange();
    /// Brings one more plant into a zone, from the panel or from elsewhere. `kept` are zones not to take one from.
    /// False if the player has none that fits.
    bool PlantIn(const engine::Bounds& zone, const std::vector<engine::Bounds>& kept,
                 std::optional<game::PlantName> kind = {});

    // The small steps, for the tutorial.
    void TakeFromPanel(std::size_t index = 0);
    /// The plant in the hand, on the floor that is shown.
    void PlaceWell();
    void SendBack();
    void OpenChoice();
    /// The two cards that help most, of those that the coins pay for.
    std::vector<game::NextPlantUI*> ChooseCards() const;
    void ConfirmChoice();

private:
    void PlantNext();
    void TakeChoice();
    /// How many needs the best spot on the floor that is shown would meet.
    int NeedsMetHere() const;
    bool SwitchDevicesOn();

    Mover& mover;
    TestHost& host;
};

} // namespace support
