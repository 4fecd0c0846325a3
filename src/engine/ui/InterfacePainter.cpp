#include "engine/ui/InterfacePainter.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr int kMostIdleFrames = 1800;
/// Takes the sharper of the two nearest mipmaps more often than not.
constexpr float kMipmapBias = -0.4F;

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

constexpr const char* kPlainShader = R"(
noperspective in vec4 color;
out vec4 result;
void main() { result = color; })";

constexpr const char* kTexturedShader = R"(
noperspective in vec2 uv;
noperspective in vec4 color;
uniform sampler2D image;
out vec4 result;
void main() { result = texture(image, uv) * color; })";

} // namespace

InterfacePainter::InterfacePainter()
    : plain(kVertexShader, kPlainShader), textured(kVertexShader, kTexturedShader), triangles({{2}, {2}, {4}})
{
}

void InterfacePainter::Paint(const PaintList& list, Int2 screenSize)
{
    for (auto& [image, kept] : textures)
        ++kept.idleFrames;
    std::erase_if(textures,
                  [](const auto& entry) { return entry.first.expired() || entry.second.idleFrames > kMostIdleFrames; });
    if (list.Batches().empty())
        return;

    triangles.SetVertices(list.Vertices());
    triangles.SetIndices(list.Indices());
    for (const gl::Program* program : {&plain, &textured}) {
        program->Use();
        program->Set("screen", Vec2(screenSize));
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const PaintList::Batch& batch : list.Batches()) {
        const Int2 min(glm::round(batch.clip.min));
        const Int2 size = glm::max(Int2(glm::round(batch.clip.max)) - min, Int2(0));
        glScissor(min.x, min.y, size.x, size.y);
        (batch.image ? textured : plain).Use();
        if (batch.image)
            textured.Set("image", TextureFor(batch), 0);
        triangles.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

const gl::Texture& InterfacePainter::TextureFor(const PaintList::Batch& batch)
{
    auto found = textures.find(batch.image);
    if (found == textures.end())
        found = textures.emplace(batch.image, KeptTexture{gl::Texture(*batch.image)}).first;
    KeptTexture& kept = found->second;
    kept.idleFrames = 0;
    if (batch.minified && !kept.hasMipmaps) {
        kept.hasMipmaps = true;
        kept.texture.Bind();
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
    }
    return kept.texture;
}

} // namespace engine
