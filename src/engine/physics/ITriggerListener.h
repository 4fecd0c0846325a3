#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Collider;

/// For enabled components on a collider's entity or on its Owner. They hear of contacts after every physics step.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    virtual void OnContactBegin(Collider& /*other*/) {}
    /// In every later step of the contact.
    virtual void OnContactStay(Collider& /*other*/) {}
    /// The two have parted, or one was disabled; `other` is empty if it was destroyed.
    virtual void OnContactEnd(const Ref<Collider>& /*other*/) {}
};

} // namespace engine
