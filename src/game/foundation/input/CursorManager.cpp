/*
 * A cursor request waits in `wanted` until an update finds the game not paused, so a later request
 * replaces one still waiting. Show then gives the same picture and hot spot to the platform's
 * cursor and to padPointer. While isGrabbing is set, new requests are dropped.
 */
#include "game/foundation/input/CursorManager.h"

#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "game/foundation/input/InputManager.h"
#include "game/foundation/input/PadPointer.h"
#include "game/room/carry/MovementSystem.h"

#include <utility>

namespace game {
namespace {

/// In the order of CursorType.
std::vector<CursorManager::CursorImage> ReadImages()
{
    const engine::Json file = engine::Json::Load("input/cursors.json");
    std::vector<CursorManager::CursorImage> images;
    // Show indexes the list by enum value, so a new type needs its name at the matching place.
    for (const char* type : {"Arrow", "Select", "Grab"})
        images.push_back({file[type]["picture"].As<std::string>(), file[type]["hotSpot"].As<Vec2>()});
    file.RejectUnreadKeys();
    return images;
}

} // namespace

void CursorManager::OnCreate()
{
    Instance = this;
    cursorImageList = ReadImages();
    padPointer = PadPointer::Build(entity());
    // Input is paused for the first moments of a scene, and for the whole of the first menu.
    Show(CursorType::Arrow);
}

void CursorManager::OnStart()
{
    SetActiveCursorType(CursorType::Arrow);
    if (!MovementSystem::Instance)
        return;
    MovementSystem::Instance->OnStartGrabbing.Subscribe(this, [this] {
        // Asked for before the flag is set, or the request would itself be dropped.
        SetActiveCursorType(CursorType::Grab);
        isGrabbing = true;
    });
    MovementSystem::Instance->OnStopGrabbing.Subscribe(this, [this] {
        // Cleared first, so that the arrow is accepted.
        isGrabbing = false;
        SetActiveCursorType(CursorType::Arrow);
    });
}

void CursorManager::OnUpdate()
{
    if (wanted && !InputManager::Instance->gamePause)
        Show(*std::exchange(wanted, std::nullopt));
}

void CursorManager::SetActiveCursorType(CursorType type)
{
    if (isGrabbing)
        return;
    wanted = type;
    // Listeners hear at once, even while a pause holds the picture back.
    OnCursorChanged.Raise({type});
}

void CursorManager::Show(CursorType type)
{
    const CursorImage& image = cursorImageList.at(static_cast<std::size_t>(type));
    engine::Platform::Get().SetCursor(image.texture, image.offset);
    padPointer->SetPicture(image.texture, image.offset);
}

} // namespace game
