// The two kinds of asset that content names and the engine has no type for.
#pragma once

#include <memory>
#include <string>

#include "common/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Model;
struct Effect;
}  // namespace engine

namespace Tavrin::Ostra::Client {

// Something to put copies of into a scene: a model, or an effect that plays whenever its copy is shown.
class ObjectTemplate {
public:
    static std::shared_ptr<ObjectTemplate> Load(const std::string& path);

    const std::string& Path() const { return path; }
    // Returns the copy's top node. The game's own components are for the caller to add.
    Node& Instantiate(Node& parent) const;

private:
    std::string path;
    std::shared_ptr<const Model> model;
    std::shared_ptr<const Effect> effect;
};

// A sprite of the interface, which loads the pixels itself when it first shows them.
struct Picture {
    std::string Path;

    static std::shared_ptr<Picture> Load(const std::string& path);
};

}  // namespace Tavrin::Ostra::Client
