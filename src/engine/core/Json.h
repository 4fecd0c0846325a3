#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// One value of a JSON text (comments allowed), read strictly: whatever is missing or of the wrong type throws a
/// ContentError that names the file and the key. A value is cheap to copy and keeps its document alive.
///
///     const Json file = Json::Load("rooms/attic.json");
///     const auto size = file["size"].As<Vec3>();
///     const float height = file.Get("height", 11.0F);
///     file.RejectUnreadKeys();
class Json {
public:
    /// Reads a file of the content folder.
    static Json Load(const std::string& contentName);
    /// `name` stands for the text in error messages.
    static Json Parse(std::string_view text, std::string name);
    /// As Parse, without comments or a byte-order mark: only what a JSON writer makes.
    static Json ParseStrict(std::string_view text, std::string name);

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// T is bool, int, float, double, std::string, Color ("#rrggbb[aa]"), or Int2, Vec2, Vec3, Vec4 (arrays).
    template <typename T>
    T As() const;
    /// The value that `choices` gives for this text.
    template <typename T>
    T AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const;
    template <typename T>
    std::vector<T> AsList() const;

    /// An array's elements.
    std::vector<Json> Items() const;
    /// An object's members in the order written; they all count as read.
    std::vector<std::pair<std::string, Json>> Members() const;

    /// A member that must be there.
    Json operator[](std::string_view key) const;
    std::optional<Json> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    template <typename T>
    T Get(std::string_view key, T fallback) const;
    /// The elements of an array member; none when the member is absent.
    std::vector<Json> ItemsOf(std::string_view key) const;

    /// Throws for the first member, here or below, that nothing has asked for: a misspelt key never passes.
    void RejectUnreadKeys() const;
    /// Throws a ContentError that points at this value.
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Document;

    static Json Parse(std::string_view text, std::string name, bool strict);
    Json(std::shared_ptr<Document> document, const void* value) : document(std::move(document)), value(value) {}

    std::shared_ptr<Document> document;
    const void* value; ///< The parser's node, which this header does not name.
};

template <typename T>
T Json::AsOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const
{
    const auto text = As<std::string>();
    std::string known;
    for (const auto& [name, choice] : choices) {
        if (name == text)
            return choice;
        known.append(known.empty() ? "" : ", ").append(name);
    }
    Fail("\"" + text + "\" is not one of: " + known);
}

template <typename T>
std::vector<T> Json::AsList() const
{
    std::vector<T> list;
    for (const Json& item : Items())
        list.push_back(item.As<T>());
    return list;
}

template <typename T>
T Json::Get(std::string_view key, T fallback) const
{
    const std::optional<Json> member = Find(key);
    return member ? member->As<T>() : std::move(fallback);
}

} // namespace engine
