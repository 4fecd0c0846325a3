/*
 * Starts the element's zoom at 0.88 on every enabling and tweens it to 1 in 0.22 seconds, with an
 * overshoot.
 */
#include "engine/ui/PopIn.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

constexpr float kFirstZoom = 0.88F;
constexpr float kSeconds = 0.22F;

} // namespace

void PopIn::OnEnable()
{
    Rect& rect = entity().Get<Rect>();
    rect.zoom = kFirstZoom;
    // A spring still running would write the zoom as well.
    spring.Kill();
    spring = Animate(entity()).ValueTo([] { return kFirstZoom; }, [&rect](float zoom) { rect.zoom = zoom; }, 1,
                                       kSeconds, Ease::OutBack);
}

} // namespace engine
