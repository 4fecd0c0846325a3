/*
 * Builds a scene to draw from a room model whose parts are marked by name. Parts named as plants,
 * lights and shades get a potted plant, a light or a glow, and a camera is added beside the room
 * under the same parent. Plants can also be added singly, by the same path.
 */
#include "support/SampleRoom.h"

#include "engine/model/Models.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/SpawnModel.h"
#include "engine/scene/Entity.h"
#include "game/foundation/assets/Assets.h"

#include <array>

namespace support {

using namespace engine;

namespace {

using enum game::PlantName;

/// In the order of the recipe's marks.
constexpr std::array kPlants{Palm, Monstera, Snake_plant, Coleus, SpiderPlant, Cactus, Pothos};

} // namespace

Entity& AddSampleRoom(Entity& parent)
{
    Entity& room = SpawnModel(parent, Models::Get("sample_room"));
    room.Add<SceneLighting>(Lighting{.groundHeight = -1});
    std::size_t planted = 0;
    for (Entity* part : room.Children()) {
        if (part->name == "plant") {
            // Marks take their plants in the order of the room's children; an eighth mark would
            // make at() throw.
            AddSamplePlant(room, kPlants.at(planted++), part->Position());
        } else if (part->name == "light") {
            part->Add<Light>();
        } else if (part->name == "shade") {
            for (MeshRenderer* shade : part->FindAll<MeshRenderer>())
                shade->material.emission = 1;
        }
    }
    Entity& eye = parent.AddChild("Camera");
    eye.SetEuler({30, 322, 0});
    // Backing off 78 units along its own view direction keeps the point 3.2 above the origin in
    // the middle of the picture, so the rotation must be set first.
    eye.SetPosition(Vec3(0, 3.2F, 0) - eye.Forward() * 78.0F);
    eye.Add<Camera>();
    return room;
}

Entity& AddSamplePlant(Entity& parent, game::PlantName name, Vec3 position)
{
    const game::Variant& skin = game::Assets::PlantOf(name).variantsList.front();
    const game::PotsSO& allPots = game::Assets::Pots();
    const auto& pots = skin.size.x == 2 ? allPots.pots2x2 : skin.size.x == 3 ? allPots.pots3x3 : allPots.pots4x4;
    // The plant's number wraps round the pots of its size: number 7 among 3 pots takes pot 1.
    Entity& pot = SpawnModel(parent, pots.at(static_cast<std::size_t>(name) % pots.size()).Get());
    pot.SetPosition(position);
    SpawnModel(*pot.FindDescendant("anchor"), skin.modelTemplate.Get());
    return pot;
}

} // namespace support
