#pragma once

#include "engine/render/Pictures.h"

#include <string>

namespace gallery {

/// A grid of captioned pictures, in reading order. Models need a host that draws.
class ContactSheet {
public:
    explicit ContactSheet(int columns = 6, const engine::Framing& framing = {}) : columns(columns), framing(framing) {}

    void Add(const std::string& caption, const engine::Model& model) { Add(caption, RenderModel(model, framing)); }
    /// The picture is centred in a cell of the framing's size, and cut to it.
    void Add(const std::string& caption, engine::Image picture) { cells.push_back({caption, std::move(picture)}); }

    engine::Image Compose() const;

private:
    struct Cell {
        std::string caption;
        engine::Image picture;
    };

    int columns;
    engine::Framing framing;
    std::vector<Cell> cells;
};

} // namespace gallery
