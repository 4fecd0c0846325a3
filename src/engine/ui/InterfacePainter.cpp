/*
 * Keeps the interface painted on a layer of the screen's size and redraws only the areas where the
 * new list differs from what was last painted. Each such area is cleared and every batch that
 * reaches it is drawn again in order, held inside it by the scissor. The cells of the last drawing
 * are kept to compare with the next list and to tell which areas are drawn on or blank. Textures
 * are made when a batch first needs them and dropped once their image is gone or they have long
 * gone unused.
 */
#include "engine/ui/InterfacePainter.h"

#include "engine/ui/Halving.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

// Counted in calls of Paint. A picture that stands unchanged on the layer is not drawn, so it goes
// idle too, and is uploaded again if its area is redrawn later.
constexpr int kMostIdleFrames = 300;

// Positions are pixels from the bottom left: on a screen 800 wide, x = 200 becomes 200 / 800 * 2 -
// 1 = -0.5.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screen;
noperspective out vec2 uv;
noperspective out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kWhole = R"(
float Kept() { return 1.0; })";

// A smooth step from each side of the area inward, over that side's length.
constexpr const char* kFaded = R"(
uniform vec4 fadeEdges;
uniform vec4 fadeLengths;
float Kept() {
    vec4 inside = vec4(gl_FragCoord.xy - fadeEdges.xy, fadeEdges.zw - gl_FragCoord.xy);
    vec4 kept = max(smoothstep(vec4(0.0), max(fadeLengths, 1e-3), inside), step(fadeLengths, vec4(0.0)));
    return kept.x * kept.y * kept.z * kept.w;
})";

constexpr const char* kPlainShader = R"(
noperspective in vec4 color;
out vec4 result;
void main() { result = color * Kept(); })";

constexpr const char* kTexturedShader = R"(
noperspective in vec2 uv;
noperspective in vec4 color;
uniform sampler2D image;
out vec4 result;
void main() { result = texture(image, uv) * color * Kept(); })";

gl::Texture Upload(const Image& image, int halvings)
{
    // The first halving reads the image by reference, which spares a copy of the full-size pixels;
    // the other overload takes its image by value.
    return halvings == 0 ? gl::Texture(image) : gl::Texture(Halving::Halved(Halving::Halved(image), halvings - 1));
}

} // namespace

// Each fragment shader calls Kept(), so the part that defines it has to come first. The three
// vertex attributes follow the shader's locations: position, uv, color.
InterfacePainter::InterfacePainter()
    : plain(kVertexShader, std::string(kWhole) + kPlainShader),
      textured(kVertexShader, std::string(kWhole) + kTexturedShader),
      fadedPlain(kVertexShader, std::string(kFaded) + kPlainShader),
      fadedTextured(kVertexShader, std::string(kFaded) + kTexturedShader),
      triangles({{2}, {2}, {4}})
{
}

Overlay InterfacePainter::Paint(const PaintList& list, Int2 screenSize)
{
    for (auto& [image, kept] : textures)
        ++kept.idleFrames;
    std::erase_if(textures,
                  [](const auto& entry) { return entry.first.expired() || entry.second.idleFrames > kMostIdleFrames; });
    // With a layer already there, an empty list still goes on, so that what was drawn before is
    // wiped.
    if (list.Batches().empty() && !layer)
        return {};

    Overlay overlay;
    PaintCells cells(list, screenSize);
    if (const std::vector<Area> changed = cells.ChangedSince(painted); !changed.empty()) {
        if (!layer || layer->texture.Size() != screenSize)
            layer.emplace(screenSize);
        layer->framebuffer.Bind();
        Draw(list, cells, changed, screenSize);
        // Stored only after drawing, as it must describe what the layer now holds.
        painted = std::move(cells);
        for (const Area& area : changed)
            overlay.changed.push_back({area.min, area.max});
    }
    const auto& [drawnOn, blank] = painted.Coverage();
    // Nothing is left to lay over the picture, but `changed` still reports what has just been
    // wiped.
    if (drawnOn.empty())
        return overlay;
    overlay.picture = &layer->texture;
    for (const auto& [areas, into] : {std::pair(&drawnOn, &overlay.drawnOn), std::pair(&blank, &overlay.blank)})
        for (const Area& area : *areas)
            into->push_back({area.min, area.max});
    return overlay;
}

void InterfacePainter::Draw(const PaintList& list, const PaintCells& cells, const std::vector<Area>& areas,
                            Int2 screenSize)
{
    triangles.SetVertices(list.Vertices());
    triangles.SetIndices(list.Indices());
    for (const gl::Program* program : {&plain, &textured, &fadedPlain, &fadedTextured}) {
        program->Use();
        program->Set("screen", Vec2(screenSize));
    }
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours count as already multiplied by their alpha, which is why the shaders scale all four
    // channels by Kept().
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Area& area : areas) {
        // The scissor bounds the clearing as well, so the rest of the layer keeps its pixels.
        Scissor(area);
        glClearBufferfv(GL_COLOR, 0, std::array<float, 4>{}.data());
        DrawOn(list, cells, area);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void InterfacePainter::DrawOn(const PaintList& list, const PaintCells& cells, const Area& area)
{
    const auto& batches = list.Batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const PaintList::Batch& batch = batches[i];
        if (!cells.Reaches(i, area))
            continue;
        // Held within the area, since outside it nothing was cleared and the batch would blend
        // over its own earlier drawing.
        Scissor(Area{glm::round(batch.clip.min), glm::round(batch.clip.max)}.Within(area));
        const gl::Program& program = ProgramFor(batch);
        program.Use();
        if (!batch.fade.IsNone()) {
            const Area& edges = batch.fade.edges;
            const Insets& lengths = batch.fade.lengths;
            program.Set("fadeEdges", Vec4(edges.min, edges.max));
            // In the order of the shader's `inside`: left, bottom, right, top. A side of length 0
            // does not fade.
            program.Set("fadeLengths", Vec4(lengths.left, lengths.bottom, lengths.right, lengths.top));
        }
        if (batch.image)
            program.Set("image", TextureFor(batch), 0);
        triangles.Draw(batch.firstIndex, batch.indexCount);
        pacer.Drawn(batch.indexCount / 3);
    }
}

void InterfacePainter::Scissor(const Area& area)
{
    const Int2 min(area.min);
    // OpenGL refuses a negative size, and areas that do not meet can give one: from 50 to 40
    // becomes 0 wide.
    const Int2 size = glm::max(Int2(area.max) - min, Int2(0));
    glScissor(min.x, min.y, size.x, size.y);
}

const gl::Program& InterfacePainter::ProgramFor(const PaintList::Batch& batch) const
{
    // Only what fades pays for it, pixel by pixel.
    if (batch.fade.IsNone())
        return batch.image ? textured : plain;
    return batch.image ? fadedTextured : fadedPlain;
}

const gl::Texture& InterfacePainter::TextureFor(const PaintList::Batch& batch)
{
    // The key is weak, so the cache does not keep an image alive. One image may have several
    // textures, one for each number of halvings, and using any of them keeps them all.
    KeptTexture& kept = textures[batch.image];
    kept.idleFrames = 0;
    auto found = kept.byHalvings.find(batch.halvings);
    if (found == kept.byHalvings.end())
        found = kept.byHalvings.emplace(batch.halvings, Upload(*batch.image, batch.halvings)).first;
    return found->second;
}

} // namespace engine
