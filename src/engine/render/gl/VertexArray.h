#pragma once

#include "engine/render/gl/Name.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine::gl {

/// Triangles: a buffer of vertices, the layout of one vertex, and optionally indices.
class VertexArray {
public:
    /// Bytes reach the shader as fractions: from 0 to 1, or from -1 to 1 when signed.
    enum class Type { Float, Byte, SignedByte };
    struct Attribute {
        int count;
        Type type = Type::Float;
    };

    /// The attributes lie one after another without gaps, and take the shader's locations in order.
    VertexArray(std::initializer_list<Attribute> layout);

    template <typename Vertex>
    void SetVertices(const std::vector<Vertex>& data)
    {
        Upload(data.data(), data.size() * sizeof(Vertex));
    }
    void SetIndices(const std::vector<std::uint32_t>& data);
    /// Half the size, for up to 65536 vertices.
    void SetIndices(const std::vector<std::uint16_t>& data);

    /// `first` and `count` are in indices if there are any, else in vertices.
    void Draw(int first, int count) const;

private:
    void Upload(const void* data, std::size_t bytes);
    void UploadIndices(const void* data, std::size_t count, int bytesEach);

    Name array;
    Name vertices;
    Name indices{0, nullptr};
    int bytesPerIndex = 4;
};

} // namespace engine::gl
