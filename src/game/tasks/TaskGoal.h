#pragma once

#include <string>
#include <variant>
#include <vector>

/// The kinds of thing a task can ask for. Zones and objects are named by their roles in the room file.
namespace game {

struct Amount {
    int target;
    bool exact;
};

constexpr Amount Exactly(int target)
{
    return {target, true};
}
constexpr Amount AtLeast(int target)
{
    return {target, false};
}

/// Items with one of the names, summed over the zones.
struct ItemsInZone {
    std::vector<std::string> names;
    std::vector<std::string> zones;
    Amount amount;
};

/// No item of that name is left in the zone, which held `total` at first.
struct ZoneCleared {
    std::string name;
    std::string zone;
    int total;
};

struct PlantsInZone {
    std::string zone;
    int target;
};

struct PlantInEachZone {
    std::vector<std::string> zones;
};

struct CactusInZone {
    std::string zone;
};

/// None of the role's objects, `total` at first, is active any more.
struct ObjectsGone {
    std::string objects;
    int total;
};

struct BoxesEmptied {
    std::vector<std::string> boxes;
};

/// Which place an object has to leave: the room file's, or wherever it stands when the task comes up.
enum class Start { AsAuthored, WhenFirstChecked };

struct ObjectMoved {
    std::string object;
    Start start = Start::WhenFirstChecked;
};

/// Any one of the lamps or humidifiers is on.
struct DeviceOn {
    std::vector<std::string> devices;
};

/// Exactly `target` of the role's lamps are on.
struct DevicesOn {
    std::string devices;
    int target;
};

struct ThreeStarPlants {
    int target;
};

// These three are met by the first such interaction after the task has come up.
struct CatPetted {};
struct DogPetted {};
struct JournalOpened {};

using TaskGoal =
    std::variant<ItemsInZone, ZoneCleared, PlantsInZone, PlantInEachZone, CactusInZone, ObjectsGone, BoxesEmptied,
                 ObjectMoved, DeviceOn, DevicesOn, ThreeStarPlants, CatPetted, DogPetted, JournalOpened>;

} // namespace game
