/*
 * Builds the address of the uploaded picture from the name read out of the publisher's answer, and
 * logs an unreadable answer as an error.
 */
#include "game/story_ui/news/QuillmereApiNewsStore.h"

#include "engine/core/Log.h"

namespace game {

std::optional<std::string> QuillmereApiNewsStore::FormatNewsSource(const std::string& responseBody)
{
    const std::optional<std::string> picture = ReadPublisherPost(responseBody);
    return picture ? std::optional(settings.publisherHost + "/storage/uploads/" + *picture) : std::nullopt;
}

void QuillmereApiNewsStore::ReportUnreadable(const char* message) const
{
    engine::Log::Error(message);
}

} // namespace game
