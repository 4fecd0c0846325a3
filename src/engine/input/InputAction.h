#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Key.h"

namespace engine {

class Binding;

/// Something that the player can do, whatever the device. It starts disabled, and a disabled action reads as idle.
class InputAction final : public Object {
public:
    /// The bindings are not copied and must outlive the action; ActionMap keeps every file's for the whole process.
    explicit InputAction(const std::vector<Binding>& bindings) : bindings(bindings) {}
    InputAction(const InputAction&) = delete;

    /// One of its keys went down. Of several actions on one key, the one enabled last hears first, so a window comes
    /// before the room behind it; one that is enabled by a press does not hear that press.
    Event<> OnPerformed;
    /// When set, only this scheme's bindings count.
    std::optional<Scheme> bindingMask;

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled; }

    /// One of its keys is held, and that press has not been used up.
    bool IsPressed() const;
    bool WasPressedThisFrame() const;
    /// The value of the binding that is furthest from rest.
    Vec2 Value() const;

private:
    bool Hears(const Binding& binding) const;
    bool HasKey(bool (*test)(Key)) const;

    const std::vector<Binding>& bindings;
    bool enabled = false;
};

} // namespace engine
