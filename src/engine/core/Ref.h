#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"

#include <concepts>
#include <typeinfo>

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& refType);

/// A checked handle: it reads as empty once its target is gone, and dereferencing an empty one throws. A Ref that is
/// copied with a cloned template and points inside that template points inside the clone. T may be forward-declared
/// where the Ref is only stored, and may be an interface that the target implements.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : id(IdOf(target))
    {
    }
    template <std::derived_from<T> U>
    Ref(U* target) : id(target ? IdOf(*target) : ObjectId())
    {
    }
    template <typename U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : id(other.Id()) {}
    Ref(const Ref& other) : id(CloneMap::Translate(other.id)) {}
    Ref& operator=(const Ref&) = default;

    /// Null when empty.
    T* Get() const
    {
        if constexpr (std::derived_from<T, Object>)
            return static_cast<T*>(Object::Resolve(id));
        else
            return dynamic_cast<T*>(Object::Resolve(id));
    }
    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowEmptyRef(typeid(Ref));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Resolve(id) != nullptr; }
    ObjectId Id() const { return id; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return Object::Resolve(a.id) == Object::Resolve(b.id); }

private:
    template <typename U>
    static ObjectId IdOf(U& target)
    {
        if constexpr (std::derived_from<U, Object>)
            return static_cast<const Object&>(target).Id();
        else
            return dynamic_cast<const Object&>(target).Id();
    }

    ObjectId id;
};

} // namespace engine
