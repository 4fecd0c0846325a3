#pragma once

#include "game/tasks/TaskTable.h"
#include "support/playthrough/Gardener.h"

namespace support {

/// Does what a task's goal asks, for any room: there is one way to each kind of goal. Throws Stuck.
class TaskSolver {
public:
    TaskSolver(Mover& mover, Gardener& gardener) : mover(mover), gardener(gardener) {}

    /// Finishes a chore. A task that takes plants gets one step nearer, and may need many calls.
    void WorkOn(const game::TaskDefinition& task);
    static bool TakesPlants(const game::TaskDefinition& task);
    /// What was to be thrown away must be gone for good, and not merely hidden with its floor.
    static void CheckNothingIsLeft();

private:
    void Solve(const game::ItemsInZone& goal);
    void Solve(const game::ZoneCleared& goal);
    void Solve(const game::PlantsInZone& goal);
    void Solve(const game::PlantInEachZone& goal);
    void Solve(const game::CactusInZone& goal);
    void Solve(const game::ObjectsGone& goal);
    void Solve(const game::BoxesEmptied& goal);
    void Solve(const game::ObjectMoved& goal);
    void Solve(const game::DeviceOn& goal);
    void Solve(const game::DevicesOn& goal);
    void Solve(const game::ThreeStarPlants& goal);
    void Solve(game::CatPetted) { Pet(false); }
    void Solve(game::DogPetted) { Pet(true); }
    void Solve(game::JournalOpened);

    /// Into the hand, out of its box if it is still packed.
    void Fetch(const engine::Entity& thing);
    /// Sets down what is in the hand: where an open task wants it, or else out of the way.
    void Stow();
    bool SetDownFor(const game::ItemsInZone& goal);
    void SwitchOn(const engine::Entity& device);
    void Pet(bool dog);

    Mover& mover;
    Gardener& gardener;
};

} // namespace support
