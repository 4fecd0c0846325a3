#pragma once

#include "engine/core/Json.h"
#include "game/foundation/assets/growth/Organ.h"

#include <map>
#include <string>

namespace game {

/// Reads the organs of plant files. Whatever is wrong throws a ContentError.
class OrganReader {
public:
    /// `outlines` holds the leaf shapes by name.
    explicit OrganReader(const engine::Json& outlines);

    /// The last of `organs`, which is the whole plant, with a skin's `changes` laid over them.
    std::shared_ptr<const Organ> Read(const engine::Json& organs, const std::optional<engine::Json>& changes) const;

private:
    struct Draft;
    using Drafts = std::map<std::string, Draft>;

    static Draft Begin(const engine::Json& json, const Drafts& earlier);
    void Apply(const engine::Json& json, Draft& draft, const Drafts& earlier) const;
    void ApplyBlade(const engine::Json& json, Blade& blade) const;

    std::map<std::string, LeafOutline> outlines;
};

} // namespace game
