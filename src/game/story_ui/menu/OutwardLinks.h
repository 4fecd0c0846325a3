#pragma once

#include <string>

namespace engine {
class Button;
} // namespace engine

namespace game {

/// The addresses in content/links.json. An empty one is not set up.
struct OutwardLinks {
    std::string tiktok;
    std::string twitter;
    std::string discord;
    std::string feedback;

    static const OutwardLinks& Get();
};

/// Makes the button open the address in the browser, or disables it when there is none.
void BindLink(engine::Button& button, const std::string& address);

} // namespace game
