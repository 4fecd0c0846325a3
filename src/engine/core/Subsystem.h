#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

/// The base of what exists once in a running game and is reached from anywhere: `Physics::Get()`. The Engine owns
/// each one; when it is gone, so are they, and another game can start in the same process.
template <typename Derived>
class Subsystem {
public:
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    static Derived& Get()
    {
        if (!current)
            throw std::logic_error(std::string(typeid(Derived).name()) + " is not running");
        return static_cast<Derived&>(*current);
    }

protected:
    Subsystem()
    {
        if (current)
            throw std::logic_error(std::string(typeid(Derived).name()) + " is already running");
        current = this;
    }
    ~Subsystem() { current = nullptr; }

private:
    static inline Subsystem* current = nullptr;
};

} // namespace engine
