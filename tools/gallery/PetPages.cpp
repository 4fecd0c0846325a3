#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Json.h"
#include "engine/model/Models.h"
#include "engine/render/SpawnModel.h"
#include "engine/scene/Entity.h"
#include "gallery/ContactSheet.h"
#include "gallery/Gallery.h"
#include "support/TestHost.h"

namespace {

using namespace engine;

const Framing kFraming{.size = Int2(300), .yaw = 32, .pitch = 24, .margin = 0.02F};

/// On a mat, which shows whether the paws meet the floor.
Image Portrait(support::TestHost& host, const std::string& model, const std::string& state)
{
    Entity& stage = host.Root().AddChild("stage");
    SpawnModel(stage, Models::Build(Json::Parse(R"(["cyl 1.9,.1 sage at 0,-.1,0"])", "mat")));
    SpawnModel(stage, Models::Get(model)).Add<Animator>("pet").Play(state);
    stage.Child(1).Get<Animator>().SetBool("move", state == "Walk");
    host.Step();
    stage.Destroy();
    return RenderEntity(stage, kFraming);
}

const gallery::Page kPets("pets", [](const gallery::Album& album) {
    support::TestHost host(support::Drawing::On);
    for (const std::string pet : {"cat", "dog"}) {
        gallery::ContactSheet poses(6, kFraming);
        for (const auto& state : AnimatorGraph::Load("pet")->states)
            if (state.seconds > 0)
                poses.Add(state.name, Portrait(host, pet, state.name));
        album.Save("pets-" + pet, poses.Compose());
    }
    gallery::ContactSheet coats(5, kFraming);
    for (const std::string& name : Models::Names())
        if (Models::FamilyOf(name) == "pets")
            coats.Add(name, Portrait(host, name, "Sit"));
    album.Save("pets-coats", coats.Compose());
});

} // namespace
