#pragma once

#include "engine/ui/Sprite.h"
#include "engine/ui/Visual.h"

#include <vector>

namespace engine {

class Attractor;

/// Small sprites that burst from the element's pivot and then live on the screen, wherever the element goes. Attached
/// to an Attractor they fly to it; otherwise they drift, fall and fade.
class InterfaceParticles final : public Visual {
public:
    Sprite sprite;
    /// Reference units, and those per second.
    float size = 36;
    float burstSpeed = 420;
    float gravity = 0;
    float lifeSeconds = 2.5F;

    void Emit(int count = 1);
    int Count() const { return static_cast<int>(particles.size()); }

    void Paint(PaintList& list, Vec2 elementSize) override;

private:
    friend class Attractor;

    /// In reference units from the screen's bottom left.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float spin = 0;
        float scale = 1;
        float age = 0;
    };

    void OnUpdate() override;

    std::vector<Particle> particles;
    Ref<Attractor> attractor;
};

} // namespace engine
