#pragma once

#include "engine/core/Object.h"

#include <map>
#include <optional>

namespace engine {

/// Lives while a tree of objects is copied. Every object of the tree gets its copy's id in advance, so that a Ref
/// copied meanwhile can be pointed at the copy, even one that is yet to be made.
class CloneMap {
public:
    CloneMap();
    ~CloneMap();
    CloneMap(const CloneMap&) = delete;
    CloneMap& operator=(const CloneMap&) = delete;

    void Reserve(const Object& original);
    /// The next Object constructed is the copy of `original`.
    void NextIsCopyOf(const Object& original);

    /// What a copied reference to `id` points to.
    static ObjectId Translate(ObjectId id) { return active ? active->Lookup(id) : id; }

private:
    friend class Object;

    ObjectId Lookup(ObjectId id) const;

    static inline CloneMap* active = nullptr;
    std::map<ObjectId, ObjectId> copies;
    std::optional<ObjectId> next;
};

} // namespace engine
