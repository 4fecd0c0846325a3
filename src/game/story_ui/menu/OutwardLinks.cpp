/*
 * Reads the outward addresses once, on first use, and binds buttons to them.
 */
#include "game/story_ui/menu/OutwardLinks.h"

#include "engine/core/Json.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"

namespace game {

const OutwardLinks& OutwardLinks::Get()
{
    static const OutwardLinks links = [] {
        const engine::Json file = engine::Json::Load("links.json");
        // Filled by position, so the order must match the members of the struct.
        OutwardLinks read{file["tiktok"].As<std::string>(), file["twitter"].As<std::string>(),
                          file["discord"].As<std::string>(), file["feedback"].As<std::string>()};
        file.RejectUnreadKeys();
        return read;
    }();
    return links;
}

void BindLink(engine::Button& button, const std::string& address)
{
    button.interactable = !address.empty();
    // The address is captured by value, because the handler outlives this call.
    button.OnClick.Subscribe(&button, [address] { engine::Platform::Get().OpenLink(address); });
}

} // namespace game
