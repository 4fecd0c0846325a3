#pragma once

namespace engine {

/// Chooses the scale at which text or vector art is turned into pixels: exactly the drawn one while that holds still,
/// and the last one while a tween changes it from frame to frame.
class RasterScale {
public:
    /// Once a drawn frame, with the pixels to a unit of that frame. Without `sharpenAtRest`, a scale that comes to rest
    /// a little off the chosen one keeps the pixels it has.
    float Follow(float drawn, bool sharpenAtRest = true);
    /// Whether pixels made at the chosen scale fall one to one on the screen.
    bool Matches(float drawn) const;

private:
    float chosen = 0;
    float previous = 0;
};

} // namespace engine
