#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

/// One of 32 groups that queries and contacts filter by. The game gives them their meanings; 0 is the default.
enum class Layer : std::uint8_t {};

/// A set of layers. One layer, or a braced list of them, makes a mask.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1U << static_cast<unsigned>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers)
    {
        for (const Layer layer : layers)
            bits |= LayerMask(layer).bits;
    }
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr bool IsEmpty() const { return bits == 0; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask operator~() const { return FromBits(~bits); }

private:
    static constexpr LayerMask FromBits(std::uint32_t bits)
    {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    std::uint32_t bits = 0;
};

} // namespace engine
