#pragma once

#include "engine/core/Image.h"
#include "engine/render/Lighting.h"

/// Stills of models and scenes. In a game that does not draw they are transparent.
namespace engine {

class Camera;
class Entity;
struct Model;

/// How a subject is framed. It is centred, and as large as the margin allows.
struct Framing {
    Int2 size{256};
    float yaw = -25;      ///< Of the camera. At 0 it looks along +z, at the side of the subject that faces -z.
    float pitch = 22;     ///< Downward.
    float margin = 0.06F; ///< On each side, as a fraction of the picture.
    /// Without one, the sun stands behind the camera's left shoulder and the background is transparent.
    std::optional<Lighting> lighting;
};

Image RenderModel(const Model& model, const Framing& framing = {});
/// The entity and what is below it, with its lamps, alone. The entity itself may be inactive.
Image RenderEntity(const Entity& root, const Framing& framing = {});
/// The whole scene as the camera sees it, without the interface.
Image RenderView(const Camera& camera, Int2 size);

/// The same picture in greys, for what is still locked.
Image Greyed(Image image);

} // namespace engine
