/*
 * Turns the player's record into JSON text and back. Both directions recurse by type: lists and
 * maps have their own overloads, and any other compound type is walked through saved::VisitFields,
 * so neither side names a single field. Reading starts from default values and overwrites what the
 * text provides, after which a second walk over the root can report what it did not provide.
 * Strict parsing comes first, so nothing is filled from text that does not parse.
 */
#include "game/foundation/save/ProgressJson.h"

#include "engine/core/Json.h"
#include "engine/files/JsonWriter.h"
#include "game/foundation/save/ProgressFields.h"

#include <algorithm>
#include <charconv>

namespace game {
namespace {

using engine::Json;

/// The game counts on from what it reads, so a damaged file must leave it room to.
constexpr int kLargestCount = 1'000'000'000;

// The plain overloads win for exact types, the list and map templates are more specialized than
// the record one, and whatever is left is taken to be a record with a field list.
class Writer {
public:
    void Write(bool value) { json.Bool(value); }
    void Write(int value) { json.Int(value); }
    void Write(float value) { json.Float(value); }
    void Write(const std::string& value) { json.String(value); }

    template <typename T>
    void Write(const std::vector<T>& list)
    {
        json.BeginArray();
        for (const T& element : list)
            Write(element);
        json.EndArray();
    }

    template <typename Key, typename Value>
    void Write(const OrderedMap<Key, Value>& map)
    {
        json.BeginObject();
        for (const auto& [key, value] : map) {
            // JSON keys are text, so a key of 7 is written as "7", and Reader::NumberKey turns it
            // back.
            if constexpr (std::is_same_v<Key, int>)
                json.Key(std::to_string(key));
            else
                json.Key(key);
            Write(value);
        }
        json.EndObject();
    }

    template <typename Record>
    void Write(const Record& record)
    {
        json.BeginObject();
        saved::VisitFields(record, [this](std::string_view name, const auto& field) {
            json.Key(name);
            Write(field);
        });
        json.EndObject();
    }

    engine::JsonWriter json;
};

// Read makes a default value and Fill overwrites it, so a null leaves the default in place.
struct Reader {
    template <typename T>
    static T Read(const Json& json)
    {
        T value{};
        if (!json.IsNull())
            Fill(json, value);
        return value;
    }

    template <typename T>
    static void Fill(const Json& json, std::vector<T>& list)
    {
        // For numbers, [4, null, 2] reads as {4, 2}. For flags, [true, null, true] reads as {true,
        // false, true}, which keeps the third flag third.
        for (const Json& element : json.Items())
            // A flag's place in its list is its meaning; any other null is simply nothing.
            if (!element.IsNull() || std::is_same_v<T, bool>)
                list.push_back(Read<T>(element));
    }

    template <typename Key, typename Value>
    static void Fill(const Json& json, OrderedMap<Key, Value>& map)
    {
        for (const auto& [name, member] : json.Members()) {
            if (member.IsNull())
                continue;
            if constexpr (std::is_same_v<Key, int>)
                map[NumberKey(name, member)] = Read<Value>(member);
            else
                map[name] = Read<Value>(member);
        }
    }

    template <typename T>
    static void Fill(const Json& json, T& value)
    {
        // Tested before the arithmetic branch, which would accept an int without the limit.
        // 2,000,000,000 becomes 1,000,000,000, while -5 passes unchanged and is left to
        // MendProgress.
        if constexpr (std::is_same_v<T, int>)
            value = std::clamp(json.As<int>(), -kLargestCount, kLargestCount);
        else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            value = json.As<T>();
        else
            saved::VisitFields(value, [&json](std::string_view name, auto& field) {
                // An absent or null member keeps its default at any depth. Only the root's are
                // reported, by ProgressFromJson.
                if (const auto member = json.Find(name); member && !member->IsNull())
                    Fill(*member, field);
            });
    }

    static int NumberKey(const std::string& name, const Json& member)
    {
        int key = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
        // The whole key has to be used up: "12" gives 12, but "12a" stops early, an empty key has
        // no digits, and one too large for an int sets the error.
        if (error != std::errc() || end != name.data() + name.size())
            member.Fail("expected a whole number as the key");
        return key;
    }
};

} // namespace

std::string ProgressToJson(const PlayerProgress& progress)
{
    Writer writer;
    writer.Write(progress);
    // Take is called on an rvalue, so the writer is spent afterwards.
    return std::move(writer.json).Take();
}

std::optional<PlayerProgress> ProgressFromJson(std::string_view text, const std::string& name,
                                               std::vector<std::string>* missing)
{
    const Json json = Json::ParseStrict(text, name);
    // Has to be tested here, since Read would turn a null into a default record that looks like a
    // real one.
    if (json.IsNull())
        return std::nullopt;
    PlayerProgress progress = Reader::Read<PlayerProgress>(json);
    // Asks the parsed text, not the record, because a default looks the same as a stored zero.
    // Names are appended, so whatever the caller's list held stays.
    if (missing)
        saved::VisitFields(progress, [&json, missing](std::string_view member, const auto&) {
            if (const auto found = json.Find(member); !found || found->IsNull())
                missing->emplace_back(member);
        });
    return progress;
}

} // namespace game
