#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gl/Name.h"

#include <map>
#include <span>
#include <string>

namespace engine::gl {

class Texture;

/// A vertex and a fragment shader in GLSL 3.30, without their version line. Throws when they do not compile.
class Program {
public:
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void Use() const;
    // The program must be in use. A uniform that it lacks is ignored. Names must be string literals.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, Color value) const { Set(uniform, Vec4(value.r, value.g, value.b, value.a)); }
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Vec4> values) const;
    void Set(const char* uniform, const Texture& texture, int unit) const;

private:
    int Locate(const char* uniform) const;

    Name name;
    mutable std::map<const char*, int> locations;
};

} // namespace engine::gl
