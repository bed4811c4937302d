// Knows everything that can be drawn, and has each camera draw it in the render phase.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/reactive/loop.h"

namespace engine {

class Camera;
class Environment;
class MeshRenderer;
class Occluder;
class SceneRenderer;
class SpriteSource;

// Lists objects for as long as they keep the subscription.
template <class T>
class Roster {
public:
    Subscription Add(T& member) {
        members.push_back(&member);
        return OnDispose([this, &member] { std::erase(members, &member); });
    }
    const std::vector<T*>& Members() const { return members; }

private:
    std::vector<T*> members;
};

class RenderWorld {
public:
    RenderWorld();
    ~RenderWorld();

    static RenderWorld& Get() { return Loop::Service<RenderWorld>(); }

    Roster<Camera> Cameras;
    Roster<Environment> Environments;
    Roster<MeshRenderer> Meshes;
    Roster<Occluder> Occluders;
    Roster<SpriteSource> Sprites;

    // Asked at each frame: while it answers yes, what is drawn over the world hides all of it, so the world is not
    // drawn. One question at a time, for as long as the subscription is kept.
    Subscription SetCover(std::function<bool()> hidden);

private:
    void Draw();

    std::function<bool()> covered;

    // Made by the first frame that is drawn.
    std::unique_ptr<SceneRenderer> renderer;
    Subscription drawing;
};

}  // namespace engine
