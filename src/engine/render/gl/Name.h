#pragma once

#include <utility>

/// Thin owners of OpenGL objects. All need a current context, from their making to their end.
namespace engine::gl {

/// Owns the number of one OpenGL object.
class Name {
public:
    using Deleter = void (*)(unsigned);

    Name(unsigned number, Deleter deleter) : number(number), deleter(deleter) {}
    Name(Name&& other) noexcept : number(std::exchange(other.number, 0)), deleter(other.deleter) {}
    Name& operator=(Name&& other) noexcept
    {
        std::swap(number, other.number);
        std::swap(deleter, other.deleter);
        return *this;
    }
    ~Name()
    {
        if (number != 0)
            deleter(number);
    }

    operator unsigned() const { return number; }

private:
    unsigned number;
    Deleter deleter;
};

} // namespace engine::gl
