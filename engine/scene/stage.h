// Everything that exists in the world: the loaded scenes and the nodes that outlive them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/reactive/loop.h"
#include "engine/scene/node.h"

namespace engine {

enum class LoadMode { Replace, Add };

// A service of the loop; the static members act on the current one.
class Stage {
public:
    // Fills the top node of the scene of that name.
    using SceneBuilder = std::function<void(const std::string& name, Node& scene)>;

    Stage();
    ~Stage();

    // Above all scenes.
    static Node& Root();
    // What is put under this node survives every load.
    static Node& Persistent();
    // The top node of the scene that last replaced the others: the parent for what should go with the next such load.
    static Node& ActiveScene();

    // How the scene of this name is built.
    static void Define(std::string name, SceneBuilder builder);
    // How scenes without a definition of their own are built.
    static void DefineOthers(SceneBuilder builder);

    // Replaced scenes are switched off at once and destroyed at the end of the frame.
    static Node& Load(const std::string& name, LoadMode mode = LoadMode::Replace);
    // Switches every scene but the persistent one off at once, and destroys them at the end of the frame.
    static void Unload();
    // Loads in the next frame, so that a loading screen is drawn first. Cancelling the task calls the load off.
    static Task<> LoadAsync(std::string name, LoadMode mode = LoadMode::Replace);

    // Destroys every node now, persistent ones too; never from inside a frame.
    static void Clear() { Loop::Service<Stage>().DestroyAll(); }

    // The first such component in any scene, inactive nodes included.
    template <class T>
    static T* Find() {
        return Root().GetInChildren<T>();
    }

private:
    friend class Node;

    static void Bury(Node& node);
    void DestroyBuried();
    void DestroyAll();

    Node root{"Stage"};
    Node& persistent = root.AddChild("Persistent");
    Handle<Node> activeScene;
    std::map<std::string, SceneBuilder> builders;
    SceneBuilder otherBuilder;
    std::vector<Handle<Node>> buried;
    DisposableGroup hooks;
};

}  // namespace engine
