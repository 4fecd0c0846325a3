#pragma once

#include <functional>
#include <string>

namespace engine {

struct Application {
    std::string title;
    /// Names the preference folder.
    std::string id;
    /// An SVG file of the content folder.
    std::string icon;
    /// Called once, when the engine stands, before the first frame.
    std::function<void()> start;
};

/// Runs the game in a window until it quits, and answers the program's exit status. Whatever goes wrong is logged.
int RunInWindow(const Application& application);

} // namespace engine
