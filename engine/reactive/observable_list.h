// A list that announces each change. Subscribers hear of later changes only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/fault.h"
#include "engine/reactive/subject.h"

namespace engine {

template <class T>
class ObservableList {
public:
    struct Entry {
        int Index;
        T Item;
    };
    struct Replacement {
        int Index;
        T OldItem;
        T NewItem;
    };

    Subject<Entry> Added;
    Subject<Entry> Removed;
    Subject<Replacement> Replaced;
    Subject<> Cleared;
    // The whole list was replaced at once.
    Subject<> Reset;
    Subject<int> CountChanged;

    // Walk a copy of this where a callback may change the list.
    const std::vector<T>& Items() const { return items; }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
    int Count() const { return static_cast<int>(items.size()); }
    bool IsEmpty() const { return items.empty(); }
    const T& operator[](int index) const { return items[Checked(index)]; }
    bool Contains(const T& item) const { return std::ranges::find(items, item) != items.end(); }

    void Add(T item) {
        items.push_back(item);
        Announce(Added, Entry{Count() - 1, std::move(item)});
    }

    void Set(int index, T item) {
        T old = std::exchange(items[Checked(index)], item);
        Replaced.Emit({index, std::move(old), std::move(item)});
    }

    void RemoveAt(int index) {
        T item = std::move(items[Checked(index)]);
        items.erase(items.begin() + index);
        Announce(Removed, Entry{index, std::move(item)});
    }

    // Removes the first item that matches, if there is one.
    template <class Predicate>
    bool RemoveFirst(Predicate matches) {
        const auto found = std::ranges::find_if(items, matches);
        if (found == items.end()) return false;
        RemoveAt(static_cast<int>(found - items.begin()));
        return true;
    }

    bool Remove(const T& item) {
        return RemoveFirst([&](const T& held) { return held == item; });
    }

    // One change, so that nobody sees the list half filled.
    void ReplaceAll(std::vector<T> newItems) {
        items = std::move(newItems);
        Announce(Reset, Unit{});
    }

    void Clear() {
        const std::vector<T> dropped = std::exchange(items, {});
        if (dropped.empty()) {
            Cleared.Emit();
        } else {
            Announce(Cleared, Unit{});
        }
    }

private:
    std::size_t Checked(int index) const {
        Expect(index >= 0 && index < Count(), "The index is outside the list.");
        return static_cast<std::size_t>(index);
    }

    template <class Change>
    void Announce(const Subject<Change>& subject, Change change) {
        const std::weak_ptr<Unit> exists = lifetime;
        subject.Emit(std::move(change));
        if (!exists.expired()) CountChanged.Emit(Count());
    }

    std::vector<T> items;
    std::shared_ptr<Unit> lifetime = std::make_shared<Unit>();
};

}  // namespace engine
