/*
 * Compiles and links a pair of shaders, then sets their uniforms by name. Each setter finds its
 * uniform through Locate, which asks the driver once for a name and remembers the answer. The
 * glUniform calls act on whichever program is in use, not on `name`, so Use has to come first.
 */
#include "engine/render/gl/Program.h"

#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>

#include <array>
#include <stdexcept>

namespace engine::gl {

namespace {

using LogText = std::array<char, 2048>;

Name Compile(GLenum stage, const std::string& source)
{
    // Owned from the start, so that the shader is deleted when the compilation fails and this
    // throws.
    Name shader(glCreateShader(stage), [](unsigned number) { glDeleteShader(number); });
    // GLSL wants the version ahead of everything else, so it goes in as a first string and the
    // source follows.
    const char* texts[] = {"#version 330 core\n", source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // A longer log is cut off to fit, and still ends in a zero.
        LogText log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
    return shader;
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : name(glCreateProgram(), [](unsigned number) { glDeleteProgram(number); })
{
    // Both names end with the constructor. OpenGL keeps an attached shader until its program is
    // deleted, so deleting it here does the program no harm.
    const Name vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const Name fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(name, vertex);
    glAttachShader(name, fragment);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        LogText log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("Two shaders do not link: ") + log.data());
    }
    // The driver holds its compiler's library of built-in functions, some megabytes, until it is let go. Each program
    // is linked once, and the next one takes a few milliseconds more to load the library again.
    glReleaseShaderCompiler();
}

void Program::Use() const
{
    glUseProgram(name);
}

void Program::Set(const char* uniform, float value) const
{
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, Vec2 value) const
{
    glUniform2f(Locate(uniform), value.x, value.y);
}

void Program::Set(const char* uniform, Vec3 value) const
{
    glUniform3f(Locate(uniform), value.x, value.y, value.z);
}

void Program::Set(const char* uniform, Vec4 value) const
{
    glUniform4f(Locate(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, const Mat4& value) const
{
    // The matrix is stored column by column, as OpenGL expects it, so it is not transposed.
    glUniformMatrix4fv(Locate(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(const char* uniform, std::span<const Vec4> values) const
{
    // The span must hold at least one value, since `front` needs one.
    glUniform4fv(Locate(uniform), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(const char* uniform, const Texture& texture, int unit) const
{
    // A sampler uniform holds the number of a texture unit, not that of the texture.
    texture.Bind(unit);
    glUniform1i(Locate(uniform), unit);
}

int Program::Locate(const char* uniform) const
{
    // The keys are compared as pointers, so the same text at another address merely takes a second
    // entry. A uniform that is missing is remembered as -1, which glUniform ignores.
    const auto [entry, isNew] = locations.try_emplace(uniform);
    if (isNew)
        entry->second = glGetUniformLocation(name, uniform);
    return entry->second;
}

} // namespace engine::gl
