// A checked reference to an object that may be destroyed while the reference is kept.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/base/fault.h"

namespace engine {

// Base of everything a Handle can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() { *alive = false; }

private:
    template <class T>
    friend class Handle;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// Tests false once its object is gone; using it then throws. T may be incomplete until a handle is made from one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : Handle(&object) {}
    Handle(T* object) : object(object), alive(object ? static_cast<const Tracked*>(object)->alive : nullptr) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return alive && *alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        Expect(Get() != nullptr, "The object behind this handle was destroyed or never set.");
        return *object;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace engine
