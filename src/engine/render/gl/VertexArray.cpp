/*
 * Holds a vertex array with its vertex buffer and, from the first SetIndices on, an index buffer.
 * The constructor records the layout once; later uploads replace the data and leave the layout
 * alone. Draw goes by whether there is an index buffer.
 */
#include "engine/render/gl/VertexArray.h"

#include <epoxy/gl.h>

namespace engine::gl {

namespace {

Name NewArray()
{
    GLuint number = 0;
    glGenVertexArrays(1, &number);
    return {number, [](unsigned old) { glDeleteVertexArrays(1, &old); }};
}

Name NewBuffer()
{
    GLuint number = 0;
    glGenBuffers(1, &number);
    return {number, [](unsigned old) { glDeleteBuffers(1, &old); }};
}

int BytesOf(VertexArray::Attribute attribute)
{
    return attribute.count * (attribute.type == VertexArray::Type::Float ? 4 : 1);
}

/// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

} // namespace

VertexArray::VertexArray(std::initializer_list<Attribute> layout) : array(NewArray()), vertices(NewBuffer())
{
    // Every attribute needs the stride, so it is summed up before the first is described. Three
    // floats and four bytes make 3 * 4 + 4 = 16.
    int stride = 0;
    for (const Attribute attribute : layout)
        stride += BytesOf(attribute);
    glBindVertexArray(array);
    // Each glVertexAttribPointer below ties its attribute to the buffer bound here.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    GLuint location = 0;
    std::size_t offset = 0;
    for (const Attribute attribute : layout) {
        const bool isFloat = attribute.type == Type::Float;
        const GLenum byteType = attribute.type == Type::Byte ? GL_UNSIGNED_BYTE : GL_BYTE;
        glEnableVertexAttribArray(location);
        // Bytes are normalized and floats are not. In the example of 16 bytes, location 0 starts
        // at byte 0 and location 1 at byte 12.
        glVertexAttribPointer(location++, attribute.count, isFloat ? GL_FLOAT : byteType, !isFloat, stride,
                              Offset(offset));
        offset += BytesOf(attribute);
    }
}

void VertexArray::SetIndices(const std::vector<std::uint32_t>& data)
{
    UploadIndices(data.data(), data.size(), sizeof(std::uint32_t));
}

void VertexArray::SetIndices(const std::vector<std::uint16_t>& data)
{
    UploadIndices(data.data(), data.size(), sizeof(std::uint16_t));
}

void VertexArray::Draw(int first, int count) const
{
    glBindVertexArray(array);
    // The offset into the indices is in bytes: from index 6, at two bytes each, drawing starts at
    // byte 12.
    if (indices == 0)
        glDrawArrays(GL_TRIANGLES, first, count);
    else
        glDrawElements(GL_TRIANGLES, count, bytesPerIndex == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       Offset(std::size_t(first) * bytesPerIndex));
}

void VertexArray::UploadIndices(const void* data, std::size_t count, int bytesEach)
{
    // Made only when needed, because a number of zero tells Draw that there are no indices.
    if (indices == 0)
        indices = NewBuffer();
    bytesPerIndex = bytesEach;
    // The binding of an index buffer belongs to the bound vertex array; without this line another
    // array would take on these indices.
    glBindVertexArray(array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(count * bytesEach), data, GL_STATIC_DRAW);
}

void VertexArray::Upload(const void* data, std::size_t bytes)
{
    // The attributes refer to the buffer by its number, so new data needs no new layout.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STATIC_DRAW);
}

} // namespace engine::gl
