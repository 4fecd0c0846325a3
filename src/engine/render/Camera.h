#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace engine {

/// Looks along its entity's forward axis. Screen points are pixels from the bottom left. Works without drawing.
class Camera final : public Component {
public:
    /// The camera that the scene is drawn through: the first one enabled, unless another is assigned here.
    static inline Ref<Camera> Main;

    float fieldOfView = 20; ///< Vertical.

    /// What the camera sees on the screen right now.
    View GetView() const;

    Ray ScreenPointToRay(Vec2 pixel) const { return GetView().RayThrough(pixel); }
    /// The pixel in x and y; in z the depth along the forward axis, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 worldPoint) const { return GetView().ToScreen(worldPoint); }
    /// The inverse of WorldToScreen.
    Vec3 ScreenToWorld(Vec3 screenPoint) const { return GetView().ToWorld(screenPoint); }

private:
    void OnEnable() override;
};

} // namespace engine
