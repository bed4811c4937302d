// Keeps components whose nodes are costly to build, to use them again.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/async/waits.h"
#include "engine/scene/node.h"

namespace engine {

// T is a component. An instance that was destroyed with its scene is simply forgotten.
template <class T>
class ObjectPool : public TaskOwner {
public:
    virtual ~ObjectPool() = default;

    T& Rent() {
        T* instance = nullptr;
        while (!instance && !idle.empty()) {
            if (idle.back() && !idle.back()->GetNode().IsDoomed()) instance = idle.back().Get();
            idle.pop_back();
        }
        if (!instance) instance = &CreateInstance();
        OnBeforeRent(*instance);
        return *instance;
    }

    // Returning an instance twice does nothing.
    void Return(T& instance) {
        const Handle<T> handle(instance);
        if (std::ranges::find(idle, handle) != idle.end()) return;
        OnBeforeReturn(instance);
        idle.push_back(handle);
    }

    // Makes `perFrame` instances a frame until `count` are idle.
    Task<> Preload(int count, int perFrame) {
        for (;;) {
            for (int made = 0; made < std::max(perFrame, 1) && IdleCount() < count; ++made) Return(CreateInstance());
            if (IdleCount() >= count) co_return;
            co_await NextFrame();
        }
    }

    // Destroys the idle instances.
    void Clear() {
        for (const Handle<T>& instance : std::exchange(idle, {})) {
            if (instance) instance->GetNode().Destroy();
        }
    }

    int IdleCount() const { return static_cast<int>(idle.size()); }

protected:
    virtual T& CreateInstance() = 0;
    virtual void OnBeforeRent(T& instance) { instance.GetNode().SetActive(true); }
    virtual void OnBeforeReturn(T& instance) { instance.GetNode().SetActive(false); }

private:
    std::vector<Handle<T>> idle;
};

}  // namespace engine
