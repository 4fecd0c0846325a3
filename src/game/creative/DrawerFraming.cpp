#include "game/creative/DrawerFraming.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Rect.h"
#include "game/creative/CreativeModeButtonsUI.h"
#include "game/creative/ItemCategoryButtonUI.h"
#include "game/foundation/camera/CameraMovement.h"
#include "game/foundation/camera/FollowCamera.h"

#include <cmath>

namespace game {

namespace {

/// Seconds: slow enough to follow with the eye, quick enough not to keep the player waiting.
constexpr float kGlide = 0.2F;
/// World units. Coming to a full stop lets the renderer keep what it has drawn.
constexpr float kCloseEnough = 0.001F;

/// The move over the floor that brings what is at the bottom middle of the screen up to the drawer's top edge. It
/// depends only on the camera's turn and lens, not on where it is, so the glide toward it cannot feed back on it.
Vec3 FloorUnder(engine::Rect& drawer)
{
    const engine::Placement toScreen = engine::Arrangement::Resolve(drawer);
    const float top = toScreen.Apply(engine::Area{Vec2(0), engine::Arrangement::SizeOf(drawer)}).max.y;
    const engine::View view = engine::Camera::Main->GetView();
    const float middle = static_cast<float>(engine::Screen::Width()) / 2;
    const engine::Ray bottom = view.RayThrough({middle, 0});
    const engine::Ray edge = view.RayThrough({middle, top});
    if (bottom.direction.y >= 0 || edge.direction.y >= 0)
        return Vec3(0);
    const float floor = CameraMovement::Instance->entity().Position().y;
    const Vec3 move = bottom.AtHeight(floor) - edge.AtHeight(floor);
    return {move.x, 0, move.z};
}

} // namespace

void DrawerFraming::OnStart()
{
    // What waits to be taken is put where it will be seen once the view has come to rest.
    if (CameraMovement::Instance)
        CameraMovement::Instance->virtualCamera->leadGoal = [this] { return Wanted(); };
}

void DrawerFraming::OnDestroy()
{
    if (CameraMovement::Instance && CameraMovement::Instance->virtualCamera)
        CameraMovement::Instance->virtualCamera->leadGoal = nullptr;
}

Vec3 DrawerFraming::Wanted() const
{
    if (!engine::Camera::Main)
        return Vec3(0);
    // The palette is out of sight while the interface is hidden; a drawer is only out of the way while carrying.
    Vec3 wanted{0};
    for (const Ref<ItemCategoryButtonUI>& category : palette->categoryButtons)
        if (palette->entity().IsActive() && category->buttons->IsActiveSelf())
            wanted = FloorUnder(category->buttons->Get<engine::Rect>());
    return wanted;
}

void DrawerFraming::OnLateUpdate()
{
    if (!engine::Camera::Main || !CameraMovement::Instance)
        return;
    const Vec3 wanted = Wanted();
    const float share = 1 - std::exp(-engine::Time::Delta() / kGlide);
    lead = glm::distance(lead, wanted) < kCloseEnough ? wanted : glm::mix(lead, wanted, share);
    CameraMovement::Instance->virtualCamera->lead = lead;
}

} // namespace game
