#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace game {

/// A small map that keeps its entries in the order they were added, as the save file does.
template <typename Key, typename Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : entries(entries) {}

    /// Null when absent.
    const Value* Find(const Key& key) const
    {
        const auto entry = std::ranges::find(entries, key, &Entry::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    Value ValueOr(const Key& key, Value fallback) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Returns false, and changes nothing, when the key is there already.
    bool TryAdd(const Key& key, Value value)
    {
        if (Contains(key))
            return false;
        entries.emplace_back(key, std::move(value));
        return true;
    }
    /// Adds the key when it is absent.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<Entry> entries;
};

} // namespace game
