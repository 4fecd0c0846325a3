/*
 * Answers for an element's size and screen place by resolving its layout first and reading the
 * slot afterwards.
 */
#include "engine/ui/Rect.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Arrangement.h"

namespace engine {

Vec2 Rect::Size()
{
    Arrangement::Resolve(*this);
    return slot.Size();
}

Placement Rect::ToScreen()
{
    return Arrangement::Resolve(*this);
}

Vec2 Rect::ScreenPosition()
{
    // Must come before the slot is read, since resolving brings it up to date.
    const Placement toScreen = ToScreen();
    return toScreen.Apply(pivot * slot.Size());
}

void Rect::SetScreenPosition(Vec2 pixels)
{
    Arrangement::Resolve(*this);
    Rect* parent = Arrangement::ParentOf(*this);
    // In the parent's units; taking off the slot's corner and the pivot's share leaves the local
    // position.
    const Vec2 wanted = (parent ? parent->ToScreen() : Arrangement::ScreenPlacement()).Undo(pixels);
    entity().SetLocalPosition(Vec3(wanted - slot.min - pivot * slot.Size(), 0));
}

Vec2 Rect::ScreenCenter()
{
    return ScreenArea().Center();
}

Area Rect::ScreenArea()
{
    const Placement toScreen = ToScreen();
    return toScreen.Apply(Area{Vec2(0), slot.Size()});
}

} // namespace engine
