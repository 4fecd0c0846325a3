#pragma once

#include <stdexcept>

namespace engine {

/// The program will not go on, for a reason that the player can do something about. The message is in the player's
/// words, and the host shows it on the screen as well as in the log. Whoever throws it has left the player's files as
/// they were.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
