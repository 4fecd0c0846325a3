#pragma once

#include "engine/core/Event.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <future>

namespace engine {

/// Keeps a NavMesh of the floor that its entity starts on. Twice a second it looks at the colliders around; when those
/// that stand still have changed, a new mesh is built on another thread and taken up at the next look.
class NavSurvey final : public Component {
public:
    /// Null for the first second or so.
    const NavMesh* Mesh() const { return mesh.get(); }

    /// Colliders whose top is level with the entity are its floor. The higher ones are tables, and are walked round.
    LayerMask ground;
    /// The entity's own colliders never count, nor does anything as flat as a rug.
    LayerMask obstacles;
    float radius = 0.5F;
    /// What hangs higher than this above the floor is walked under.
    float headroom = 3.5F;

    Event<> OnMeshChanged;

private:
    void OnStart() override;
    void OnUpdate() override;

    void Look();
    NavMesh::Plan Measure() const;

    Vec3 origin;
    float untilLook = 0;
    std::vector<Solid> lastSeen;
    NavMesh::Plan planned;
    std::future<std::unique_ptr<NavMesh>> building;
    std::unique_ptr<NavMesh> mesh;
};

} // namespace engine
