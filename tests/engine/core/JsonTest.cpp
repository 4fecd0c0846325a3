/*
 * Reads small lamp descriptions through the checked accessors and looks at the message of each
 * failure. One reader plays the part of content code: it takes a required size and two optional
 * values from each part, then rejects whatever was left unread.
 */
#include "engine/core/Json.h"

#include "engine/core/ContentError.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// RejectUnreadKeys comes last, because a key counts as known only once something has asked for it.
void ReadLamp(const std::string& text)
{
    const Json file = Json::Parse(text, "lamp.json");
    for (const Json& part : file["parts"].Items()) {
        part["size"].As<Vec3>();
        part.Get("color", Color());
        part.Get("sides", 8);
    }
    file.RejectUnreadKeys();
}

TEST(Json, AcceptsCommentsAndAbsentOptionalKeys)
{
    EXPECT_NO_THROW(ReadLamp("{ // the shade\n \"parts\": [{\"size\": [1, 2.5, 3]}] }"));
}

TEST(Json, EveryFaultNamesTheFileAndTheKey)
{
    // Each text holds one fault. 1e300 is a valid double but lies far above the largest float,
    // about 3.4e38, and the 100000 open brackets must end in an error instead of exhausting the
    // stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"parts": [{"size": [1, 1, 1], "colour": "#ffffff"}]})", "lamp.json: parts[0].colour: unknown key"},
        {R"({"parts": [{"size": [1, "1", 1]}]})", "lamp.json: parts[0].size[1]: expected a number"},
        {R"({"parts": [{"size": [1, 1]}]})", "lamp.json: parts[0].size: expected a list of 3"},
        {R"({"parts": [{"size": [1, 1, 1e300]}]})", "parts[0].size[2]: the number is too large"},
        {R"({"parts": [{"size": [1, 1, 1], "sides": 2.5}]})", "parts[0].sides: expected a whole number"},
        {R"({"parts": [{"size": [1, 1, 1], "color": "#fffffg"}]})", "parts[0].color: expected a colour"},
        {R"({"parts": [{}]})", "lamp.json: parts[0]: the key \"size\" is missing"},
        {R"({"parts": [)", "lamp.json: "},
        {std::string(100000, '['), "lamp.json: nested too deeply"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { ReadLamp(fault.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.second)));
}

} // namespace
} // namespace engine
