#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Calls its handlers at once, in the order they subscribed. A subscription ends with its owner. While an event is
/// raised its handlers may subscribe (heard from the next time), unsubscribe, or destroy anything, the event included.
/// A copy of an event has no subscribers.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;

    /// The handler takes the event's arguments, or none.
    template <typename Handler>
    void Subscribe(const Object* owner, Handler handler)
    {
        std::erase_if(subscriptions, [](const auto& old) { return !Object::Resolve(old->owner); });
        auto subscription = std::make_shared<Subscription>();
        subscription->owner = owner->Id();
        if constexpr (std::is_invocable_v<Handler&, Args...>)
            subscription->handler = std::move(handler);
        else
            subscription->handler = [handler = std::move(handler)](Args...) mutable { handler(); };
        subscriptions.push_back(std::move(subscription));
    }

    /// `event.Subscribe(this, &Lamp::Switch)`. The method takes the event's arguments, or none.
    template <typename Owner, typename Method, typename Class>
    void Subscribe(Owner* owner, Method Class::*method)
    {
        if constexpr (std::is_invocable_v<Method Class::*, Owner*, Args...>)
            Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
        else
            Subscribe(owner, [owner, method] { (owner->*method)(); });
    }

    /// Ends all of this owner's subscriptions early.
    void Unsubscribe(const Object* owner)
    {
        for (const auto& subscription : subscriptions)
            if (subscription->owner == owner->Id())
                subscription->owner = {};
    }

    void Raise(Args... args) const
    {
        const auto present = subscriptions;
        for (const auto& subscription : present)
            if (Object::Resolve(subscription->owner))
                subscription->handler(args...);
    }

private:
    struct Subscription {
        ObjectId owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

} // namespace engine
