/*
 * Turns JSON text into a tree whose values are checked as they are read. The private Parse builds
 * one Document, and each Json holds a share of it and the address of a node in its tree. Find and
 * Members note in the Document which members were asked for, whichever Json they are called on.
 * RejectUnreadKeys compares the tree with those notes, so it belongs after the reading. Failed
 * checks on a value end in Fail, which works out the node's path for the message.
 */
#include "engine/core/Json.h"

#include "engine/core/Content.h"
#include "engine/core/ContentError.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <unordered_set>

namespace engine {
namespace {

using Node = nlohmann::ordered_json;

/// Deeper nesting than any real file has; the bound keeps every walk of a document off the end of the stack.
constexpr int kMaxDepth = 64;

// The cast holds because every Json is built from the address of a Node.
const Node& NodeOf(const void* value)
{
    return *static_cast<const Node*>(value);
}

/// The way from `from` down to `target`, as in ".parts[2].size". Only an error needs it, so it is searched for.
std::optional<std::string> PathTo(const Node& from, const Node& target)
{
    // Compares addresses, not contents: equal values can stand in several places.
    if (&from == &target)
        return "";
    if (from.is_structured())
        for (const auto& child : from.items())
            if (const auto rest = PathTo(child.value(), target))
                return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
    return std::nullopt;
}

template <typename Vector>
Vector ReadVector(const Json& json)
{
    // Anything but an array becomes an empty list, so a wrong type and a wrong length fail with
    // the same message.
    const std::vector<Json> items = json.IsArray() ? json.Items() : std::vector<Json>();
    if (std::ssize(items) != Vector::length())
        json.Fail("expected a list of " + std::to_string(Vector::length()) + " numbers");
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = items[i].As<typename Vector::value_type>();
    return vector;
}

template <typename T>
T ReadNumber(const Json& json, const Node& node)
{
    if (!node.is_number())
        json.Fail("expected a number");
    // A double holds every int exactly, so the checks come before the cast: for an int, 2.0 passes
    // and 2.5 does not.
    const auto number = node.get<double>();
    if (std::is_integral_v<T> && number != std::floor(number))
        json.Fail("expected a whole number");
    // Converting a double outside T's range is undefined, so this must precede the cast. For a
    // float, min() would be the smallest positive number, hence lowest().
    if (number < std::numeric_limits<T>::lowest() || number > std::numeric_limits<T>::max())
        json.Fail("the number is too large");
    return static_cast<T>(number);
}

} // namespace

struct Json::Document {
    std::string name;
    Node root;
    // Holds addresses, so the same key in two objects is noted separately for each.
    std::unordered_set<const Node*> read;
};

Json Json::Load(const std::string& contentName)
{
    return Parse(Content::Read(contentName), contentName);
}

Json Json::Parse(std::string_view text, std::string name)
{
    return Parse(text, std::move(name), /*strict=*/false);
}

Json Json::ParseStrict(std::string_view text, std::string name)
{
    return Parse(text, std::move(name), /*strict=*/true);
}

Json Json::Parse(std::string_view text, std::string name, bool strict)
{
    // Returning true keeps the value. The ContentError thrown here is no Node::exception, so it
    // passes the catch below unchanged.
    const auto limitDepth = [&name](int depth, Node::parse_event_t, Node&) {
        if (depth > kMaxDepth)
            throw ContentError(name, "", "nested too deeply");
        return true;
    };
    // The parser would pass over it.
    if (strict && text.starts_with("\xEF\xBB\xBF"))
        throw ContentError(name, "", "begins with a byte-order mark");
    auto document = std::make_shared<Document>();
    try {
        document->root = Node::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/!strict);
    } catch (const Node::exception& error) {
        throw ContentError(name, "", error.what());
    }
    // Moved only now, because limitDepth and the errors above still use the name.
    document->name = std::move(name);
    return {document, &document->root};
}

bool Json::IsNull() const
{
    return NodeOf(value).is_null();
}

bool Json::IsNumber() const
{
    return NodeOf(value).is_number();
}

bool Json::IsString() const
{
    return NodeOf(value).is_string();
}

bool Json::IsArray() const
{
    return NodeOf(value).is_array();
}

bool Json::IsObject() const
{
    return NodeOf(value).is_object();
}

template <typename T>
T Json::As() const
{
    const Node& node = NodeOf(value);
    // Must come before the arithmetic case, since bool is an arithmetic type too.
    if constexpr (std::is_same_v<T, bool>) {
        if (!node.is_boolean())
            Fail("expected true or false");
        return node.get<bool>();
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ReadNumber<T>(*this, node);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!node.is_string())
            Fail("expected a text");
        return node.get<std::string>();
    } else if constexpr (std::is_same_v<T, Color>) {
        // As<std::string>() has already refused a value that is not a text.
        const std::optional<Color> color = Color::Parse(As<std::string>());
        if (!color)
            Fail("expected a colour such as \"#6fae6a\"");
        return *color;
    } else {
        return ReadVector<T>(*this);
    }
}

// The body of As is visible only in this file, so a type without a line here fails to link.
template bool Json::As() const;
template int Json::As() const;
template float Json::As() const;
template double Json::As() const;
template std::string Json::As() const;
template Color Json::As() const;
template Int2 Json::As() const;
template Vec2 Json::As() const;
template Vec3 Json::As() const;
template Vec4 Json::As() const;

std::vector<Json> Json::Items() const
{
    if (!IsArray())
        Fail("expected a list");
    std::vector<Json> items;
    items.reserve(NodeOf(value).size());
    // Elements are not noted as read: they have no key, and RejectUnreadKeys looks only for unread
    // members of objects.
    for (const Node& item : NodeOf(value))
        items.push_back({document, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const
{
    if (!IsObject())
        Fail("expected an object");
    std::vector<std::pair<std::string, Json>> members;
    // get_ref gives the tree's own members. The addresses of a copy would mean nothing to
    // RejectUnreadKeys.
    for (const auto& [key, member] : NodeOf(value).get_ref<const Node::object_t&>()) {
        document->read.insert(&member);
        members.emplace_back(key, Json(document, &member));
    }
    return members;
}

Json Json::operator[](std::string_view key) const
{
    std::optional<Json> member = Find(key);
    // A missing member has no node to point at, so the error points at the object and the message
    // names the key.
    if (!member)
        Fail("the key \"" + std::string(key) + "\" is missing");
    return *std::move(member);
}

// The lookup itself marks the member as read, so Has and Get count too. A member whose value is
// null is found, not absent.
std::optional<Json> Json::Find(std::string_view key) const
{
    if (!IsObject())
        Fail("expected an object");
    for (const auto& [name, member] : NodeOf(value).get_ref<const Node::object_t&>())
        if (name == key) {
            document->read.insert(&member);
            return Json(document, &member);
        }
    return std::nullopt;
}

std::vector<Json> Json::ItemsOf(std::string_view key) const
{
    // Only an absent member gives an empty list; one that is there but is no array, null included,
    // fails in Items.
    const std::optional<Json> member = Find(key);
    return member ? member->Items() : std::vector<Json>();
}

// Being read does not cover what lies below: after file["size"] alone, {"size": {"x": 1}} still
// fails at size.x.
void Json::RejectUnreadKeys() const
{
    const Node& node = NodeOf(value);
    if (!node.is_structured())
        return;
    for (const Node& child : node) {
        if (node.is_object() && !document->read.contains(&child))
            Json(document, &child).Fail("unknown key");
        if (child.is_structured())
            Json(document, &child).RejectUnreadKeys();
    }
}

void Json::Fail(const std::string& problem) const
{
    // The root's path is empty, and ContentError then leaves the key out. Otherwise
    // ".parts[2].size" loses its leading dot, while "[2].size" stays as it is.
    const std::string path = PathTo(document->root, NodeOf(value)).value_or("");
    throw ContentError(document->name, path.starts_with('.') ? path.substr(1) : path, problem);
}

} // namespace engine
