#pragma once

#include <memory>
#include <span>

namespace engine {

struct Score;

/// Performs a score on the General MIDI soundfont, a stretch at a time. Any thread may use it, one at a time.
class ScorePlayer {
public:
    /// Loads the soundfont, which takes longer than a frame. Throws when it is not installed.
    explicit ScorePlayer(std::shared_ptr<const Score> score);
    ~ScorePlayer();

    /// The next frames, left and right in turn, at kSampleRate; silence after the end.
    void Render(std::span<float> samples);

private:
    struct Synth;

    std::shared_ptr<const Score> score;
    std::unique_ptr<Synth> synth;
    std::size_t nextChange = 0;
    std::size_t frame = 0;
};

} // namespace engine
