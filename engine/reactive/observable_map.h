// A small map that keeps insertion order and announces each change. Subscribers hear of later changes only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/fault.h"
#include "engine/reactive/subject.h"

namespace engine {

template <class K, class V>
class ObservableMap {
public:
    struct Entry {
        K Key;
        V Value;
    };
    struct Replacement {
        K Key;
        V OldValue;
        V NewValue;
    };

    Subject<Entry> Added;
    Subject<Entry> Removed;
    Subject<Replacement> Replaced;
    Subject<> Cleared;
    Subject<int> CountChanged;

    // Walk a copy of this where a callback may change the map.
    const std::vector<Entry>& Entries() const { return entries; }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    int Count() const { return static_cast<int>(entries.size()); }
    bool IsEmpty() const { return entries.empty(); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    const V* Find(const K& key) const {
        const auto found = std::ranges::find(entries, key, &Entry::Key);
        return found == entries.end() ? nullptr : &found->Value;
    }

    const V& At(const K& key) const {
        const V* found = Find(key);
        Expect(found != nullptr, "The key is not in the map.");
        return *found;
    }

    V GetOr(const K& key, V fallback = {}) const {
        const V* found = Find(key);
        return found ? *found : fallback;
    }

    void Add(K key, V value) {
        Expect(!Contains(key), "The key is already in the map.");
        Set(std::move(key), std::move(value));
    }

    // Adds, or replaces and says so even when the value is the same.
    void Set(K key, V value) {
        const auto found = std::ranges::find(entries, key, &Entry::Key);
        if (found == entries.end()) {
            Announce(Added, entries.emplace_back(Entry{std::move(key), std::move(value)}));
        } else {
            V old = std::exchange(found->Value, value);
            Replaced.Emit({std::move(key), std::move(old), std::move(value)});
        }
    }

    bool Remove(const K& key) {
        const auto found = std::ranges::find(entries, key, &Entry::Key);
        if (found == entries.end()) return false;
        Entry entry = std::move(*found);
        entries.erase(found);
        Announce(Removed, std::move(entry));
        return true;
    }

    void Clear() {
        const std::vector<Entry> dropped = std::exchange(entries, {});
        if (dropped.empty()) {
            Cleared.Emit();
        } else {
            Announce(Cleared, Unit{});
        }
    }

private:
    template <class Change>
    void Announce(const Subject<Change>& subject, Change change) {
        const std::weak_ptr<Unit> exists = lifetime;
        subject.Emit(std::move(change));
        if (!exists.expired()) CountChanged.Emit(Count());
    }

    std::vector<Entry> entries;
    std::shared_ptr<Unit> lifetime = std::make_shared<Unit>();
};

}  // namespace engine
