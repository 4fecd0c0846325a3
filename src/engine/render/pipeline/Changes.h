#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// What lies in only one of two frames' lists. Something that moved is here twice: as it was and as it is.
struct Changes {
    /// Both lists' items must be sorted by id.
    Changes(const DrawList& before, const DrawList& now);

    DrawList differing;
    /// The items of `now` that were there before in another pose, sorted.
    std::vector<ObjectId> moving;
};

} // namespace engine
