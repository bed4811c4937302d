#include "engine/scene/stage.h"

#include <malloc.h>

#include "engine/async/waits.h"
#include "engine/reactive/loop.h"

namespace engine {

Stage::Stage() {
    hooks += EveryFrame(Phase::Cleanup).Subscribe([this] { DestroyBuried(); });
    // Components end while every other service is still there.
    hooks += Loop::Closing().Subscribe([this] { DestroyAll(); });
}

Stage::~Stage() {
    DestroyAll();
}

Node& Stage::Root() {
    return Loop::Service<Stage>().root;
}

Node& Stage::Persistent() {
    return Loop::Service<Stage>().persistent;
}

Node& Stage::ActiveScene() {
    Stage& stage = Loop::Service<Stage>();
    if (!stage.activeScene) stage.activeScene = stage.root.AddChild("Scene");
    return *stage.activeScene;
}

void Stage::Define(std::string name, SceneBuilder builder) {
    Loop::Service<Stage>().builders[std::move(name)] = std::move(builder);
}

void Stage::DefineOthers(SceneBuilder builder) {
    Loop::Service<Stage>().otherBuilder = std::move(builder);
}

Node& Stage::Load(const std::string& name, LoadMode mode) {
    Stage& stage = Loop::Service<Stage>();
    const auto defined = stage.builders.find(name);
    const SceneBuilder builder = defined != stage.builders.end() ? defined->second : stage.otherBuilder;
    Expect(builder != nullptr, "There is no scene '" + name + "'.");

    if (mode == LoadMode::Replace) Unload();
    Node& scene = stage.root.AddChild(name);
    if (mode == LoadMode::Replace) stage.activeScene = scene;
    builder(name, scene);
    return scene;
}

void Stage::Unload() {
    Stage& stage = Loop::Service<Stage>();
    for (Node* scene : std::vector(stage.root.Children())) {
        if (scene == &stage.persistent) continue;
        scene->Destroy();
        scene->SetActive(false);
    }
}

Task<> Stage::LoadAsync(std::string name, LoadMode mode) {
    co_await NextFrame();
    Load(name, mode);
}

void Stage::Bury(Node& node) {
    Loop::Service<Stage>().buried.emplace_back(node);
}

void Stage::DestroyBuried() {
    // The hooks of one round may doom more nodes; nothing is freed until all hooks have run.
    for (std::size_t i = 0; i < buried.size(); ++i) {
        if (Node* const node = buried[i].Get()) node->EndComponents();
    }
    bool sceneFreed = false;
    for (const Handle<Node>& node : std::exchange(buried, {})) {
        if (!node) continue;
        sceneFreed |= node->Parent() == &root;
        node->Detach();
        const auto freed = std::move(node->self);
    }
    // A scene leaves its memory scattered over the heap, where the C library keeps the pages it could hand back; the
    // next scene would come on top of them.
    if (sceneFreed) malloc_trim(0);
}

void Stage::DestroyAll() {
    for (Node* scene : std::vector(root.Children())) {
        if (scene != &persistent) scene->Destroy();
    }
    persistent.DestroyChildren();
    while (!buried.empty()) DestroyBuried();
}

}  // namespace engine
