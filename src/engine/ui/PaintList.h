#pragma once

#include "engine/core/Color.h"
#include "engine/core/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Placement.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Drawing that fades out toward the sides of an area, in pixels. Where a length is 0, that side keeps a hard edge.
/// Unlike the rest, it is worked out pixel by pixel, and only for the batches that have one.
struct Fade {
    Area edges;
    Insets lengths;

    bool IsNone() const { return lengths == Insets{}; }
    friend bool operator==(const Fade&, const Fade&) = default;
};

/// What applies to everything that one element draws.
struct Brush {
    Placement toScreen;
    Area clip; ///< Pixels.
    Color tint;
    Fade fade;
};

/// One frame of the interface as triangles. Round corners, smooth edges and shadows are all in the geometry and its
/// vertex colours, so that a pixel costs a software renderer no more than one blend. Needs no GL.
class PaintList {
public:
    struct Vertex {
        Vec2 position; ///< Pixels.
        Vec2 uv;
        Color color; ///< Premultiplied.
    };
    struct Batch {
        std::shared_ptr<const Image> image; ///< Null for plain colour.
        /// How often the image should be halved, as it is drawn at well under its own size.
        int halvings = 0;
        Area clip;
        Fade fade;
        int firstIndex = 0;
        int indexCount = 0;
    };
    /// A rounded rectangle in the brush's units, with the colours of its top and bottom edges.
    struct Contour {
        Area area;
        float radius = 0;
        Color top;
        Color bottom = top;

        Contour Grown(float margin, float alphaFactor = 1) const;
    };
    /// An image laid over an area; shapes drawn with it show the part that they cover.
    struct Texture {
        std::shared_ptr<const Image> image;
        Area area;
    };

    Brush brush;

    /// With smooth edges.
    void Fill(const Contour& shape, const Texture& texture = {});
    /// Blends from each contour to the next; they run from the inside out.
    void Rings(std::span<const Contour> contours, const Texture& texture = {});
    /// A convex polygon, or a fan round the first point, with hard edges.
    void Fan(std::span<const Vec2> points, Color color, const Texture& texture);
    void Quad(const Area& area, Color color, const Texture& texture);

    /// The move in the brush's units that brings a point onto a pixel's corner.
    Vec2 SnapOffset(Vec2 point) const;

    void Clear();
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void Use(const Texture& texture);
    int CornerSegments(float radius) const;
    /// Anticlockwise from the right end of the top right corner. Returns the first vertex.
    std::uint32_t AddContour(const Contour& contour, int segments, const Texture& texture);
    void AddRing(std::uint32_t inner, std::uint32_t outer);
    std::uint32_t AddVertex(Vec2 point, Color color, const Texture& texture);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace engine
