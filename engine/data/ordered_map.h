// A map that is walked in insertion order, for the small maps whose order carries meaning (the first price is the one
// shown). Look-ups are linear: keep large tables in a hash map.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : entries(entries) {}

    // Null when the key is absent.
    template <class Query = Key>
    const Value* Find(const Query& key) const {
        for (const value_type& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class Query = Key>
    Value* Find(const Query& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    Value ValueOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }

    const Value& at(const Key& key) const {
        const Value* value = Find(key);
        if (!value) throw std::out_of_range("The map has no such key");
        return *value;
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // The oldest entry; throws when there is none.
    const value_type& front() const { return entries.at(0); }

    bool contains(const Key& key) const { return Find(key) != nullptr; }
    std::size_t erase(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
    }
    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};

}  // namespace engine
