/*
 * Answers whether an action is pressed, and how far, by reading its bindings against this frame's
 * device state on each call, with the enabled flag and the scheme mask deciding which bindings
 * count.
 */
#include "engine/input/InputAction.h"

#include "engine/input/ActionRouter.h"
#include "engine/input/Binding.h"
#include "engine/input/Devices.h"

#include <algorithm>
#include <utility>

namespace engine {

void InputAction::Enable()
{
    // The exchange makes a repeated Enable do nothing; only an action that was disabled is put in
    // front.
    if (!std::exchange(enabled, true))
        ActionRouter::Get().PutInFront(*this);
}

void InputAction::Disable()
{
    enabled = false;
}

bool InputAction::IsPressed() const
{
    return HasKey([](Key key) { return Devices::Get().IsHeld(key); });
}

bool InputAction::WasPressedThisFrame() const
{
    return HasKey([](Key key) { return Devices::Get().WentDown(key); });
}

Vec2 InputAction::Value() const
{
    Vec2 strongest(0);
    // The comparison is strict, so of equally strong values the earliest binding's wins.
    for (const Binding& binding : bindings)
        if (const Vec2 value = binding.Value(); Hears(binding) && glm::length(value) > glm::length(strongest))
            strongest = value;
    return strongest;
}

bool InputAction::Hears(const Binding& binding) const
{
    return enabled && (!bindingMask || bindingMask == binding.GetScheme());
}

bool InputAction::HasKey(bool (*test)(Key)) const
{
    return std::ranges::any_of(bindings, [&](const Binding& binding) {
        const Key* key = binding.AsKey();
        return key && Hears(binding) && test(*key) && !Devices::Get().IsUsedUp(*key);
    });
}

} // namespace engine
