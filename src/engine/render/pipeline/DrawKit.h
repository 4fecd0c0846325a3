#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Glance.h"
#include "engine/render/gl/Pacer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/pipeline/GpuMesh.h"
#include "engine/render/pipeline/Shaders.h"
#include "engine/render/pipeline/TileMask.h"

#include <array>
#include <optional>
#include <set>
#include <unordered_map>

namespace engine {

/// How many glances a mesh may have, each with half the cells of the one before, for things half as wide.
constexpr int kGlanceLevels = 4;

/// What all pictures share: the shaders and the uploaded meshes, each made when first needed.
class DrawKit {
public:
    /// What a mesh is drawn for, which decides how fine it is drawn.
    enum class Pass { Finished, Shadows, Draft };

    /// Puts the shader in use.
    const gl::Program& Use(Shader shader);

    /// In world space.
    Bounds BoundsOf(const DrawList::Item& item);
    /// Boxes in world space that hold all of the item, its coarser meshes included.
    std::vector<Bounds> PartsOf(const DrawList::Item& item);
    /// Draws the item with the program in use, if it may fall on `tiles`, as far as it has such meshes: in a finished
    /// picture its far mesh if it is small there, else its fine one; for shadows its coarse mesh; in a draft its coarse
    /// mesh, or a glance at that where it is only a few pixels across.
    void Draw(const gl::Program& program, const DrawList::Item& item, const Mat4& worldToClip, const TileMask& tiles,
              Pass pass);
    /// Covers the areas of a picture of `size`, at the far plane, with the program in use.
    void Cover(const std::vector<PixelArea>& areas, Int2 size);
    void Cover(const TileMask& tiles) { Cover(tiles.Areas(), tiles.Size()); }
    /// Sets the depth of the tiles to the far plane, and leaves the usual depth test on.
    void ClearDepth(const TileMask& tiles);
    /// Keeps what is drawn to the whole pixels that the area touches, until the scissor test is turned off. The
    /// software driver then sorts no triangle into the tiles beyond.
    void Scissor(const PixelArea& area);
    /// Draws them in the order given, facing a camera with this rotation.
    void Draw(const std::vector<DrawList::Sprite>& sprites, Quat facing);

    /// Once for each picture: frees what was uploaded for meshes that are gone, or have not been shown for a while.
    void ForgetUnusedMeshes();

    /// From now on draws nothing with the other shaders, so that a driver which compiles them as they are first drawn
    /// with compiles only these.
    void DrawOnlyWith(std::set<Shader> shaders) { drawnShaders = std::move(shaders); }

private:
    struct Upload {
        std::weak_ptr<const Mesh> source;
        GpuMesh mesh;
        int idlePictures = 0;
        /// For fronts only and for both sides, at each level, each made when first drafted that small: empty where it
        /// would save little, or the vertices went to the driver.
        std::array<std::array<std::optional<std::optional<GpuMesh>>, kGlanceLevels>, 2> glances;
    };

    Upload& UploadOf(const std::shared_ptr<const Mesh>& mesh);
    const GpuMesh& Uploaded(const std::shared_ptr<const Mesh>& mesh) { return UploadOf(mesh).mesh; }
    const GpuMesh& Glanced(const std::shared_ptr<const Mesh>& mesh, Sides sides, int level);

    std::map<Shader, gl::Program> programs;
    std::optional<std::set<Shader>> drawnShaders;
    bool skipping = false;
    std::unordered_map<const Mesh*, Upload> meshes;
    /// The software driver sorts triangles on one thread, and its other threads start painting only at a flush.
    gl::Pacer pacer;
    gl::VertexArray rectangles{{2}};
    gl::VertexArray billboards{{3}, {3}, {4}};
};

} // namespace engine
