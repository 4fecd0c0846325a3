#pragma once

#include <cstdint>

namespace engine {

/// Names an Object for as long as it lives, and nothing afterwards.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 never names anything.

    friend constexpr auto operator<=>(const ObjectId&, const ObjectId&) = default;
};

/// The base of everything that a Ref can point to or that can own a subscription: entities, components, and any
/// plain class that wants either. Main thread only.
class Object {
public:
    Object();
    /// A copy is another object, with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    /// The object with this id, or null once it is gone.
    static Object* Resolve(ObjectId id);

protected:
    /// Makes every reference read as empty from now on, ahead of the memory being freed.
    void Expire();

private:
    ObjectId id;
};

} // namespace engine
