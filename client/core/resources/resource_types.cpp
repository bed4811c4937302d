/*
 * Loads and places the assets that content names by path. A template holds either a model or an
 * effect, and a path that yields neither gives null.
 */
#include "client/core/resources/resource_types.h"

#include "engine/effects/effect.h"
#include "engine/effects/particle_system.h"
#include "engine/model/model.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

std::shared_ptr<ObjectTemplate> ObjectTemplate::Load(const std::string& path) {
    auto loaded = std::make_shared<ObjectTemplate>();
    loaded->path = path;
    loaded->model = Resources::Load<Model>(path);
    // An effect is looked for only without a model, so Instantiate can test the model alone.
    if (!loaded->model) loaded->effect = Resources::Load<Effect>(path);
    return loaded->model || loaded->effect ? loaded : nullptr;
}

Node& ObjectTemplate::Instantiate(Node& parent) const {
    if (model) return model->Instantiate(parent);
    Node& node = parent.AddChild(path);
    node.Add<ParticleSystem>(path, ParticleSystem::Start::WhenEnabled);
    return node;
}

std::shared_ptr<Picture> Picture::Load(const std::string& path) {
    // The path carries no extension: "ui/star" is found as ui/star.png or ui/star.svg, and Path
    // stays "ui/star".
    if (!FindAsset(path + ".png") && !FindAsset(path + ".svg")) return nullptr;
    return std::make_shared<Picture>(path);
}

}  // namespace Tavrin::Ostra::Client
