#pragma once

namespace engine {

/// Chooses the scale at which text or vector art is turned into pixels: exactly the drawn one while that holds still,
/// and the last one while a tween changes it from frame to frame.
class RasterScale {
public:
    /// Once a drawn frame, with the pixels to a unit of that frame.
    float Follow(float drawn);
    /// Whether pixels made at the chosen scale fall one to one on the screen.
    bool Matches(float drawn) const;

private:
    float chosen = 0;
    float previous = 0;
};

} // namespace engine
