// Turns the resource ids of content into loaded assets, and keeps those until a state lets them all go.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "client/core/resources/resource_types.h"
#include "client/core/state_machine/game_system.h"
#include "engine/async/task.h"

namespace engine::ui {
class Image;
}

namespace Tavrin::Ostra::Client {

// An asset of any type; without one, the path led to nothing.
struct LoadedResource {
    std::shared_ptr<const void> Asset;
    const std::type_info* Type = nullptr;
};

// Loads one type of asset.
class IResourceHandler {
public:
    virtual ~IResourceHandler() = default;

    virtual Task<LoadedResource> LoadResourceAsync(std::string resourceId) = 0;
    virtual LoadedResource LoadResource(const std::string& resourceId) = 0;
    virtual void UnloadResource(const LoadedResource& resourceInstance) = 0;
};

// T is ObjectTemplate, Texture, Picture or Material. An id that content lacks is an error; a path that finds nothing
// gives null.
class ResourceSystem final : public IGameSystem, public ActiveInstance<ResourceSystem> {
public:
    ResourceSystem();

    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override { ClearInstance(); }

    template <class T>
    std::shared_ptr<const T> LoadResource(const std::string& resourceId) {
        return std::static_pointer_cast<const T>(Load(typeid(T), resourceId));
    }

    template <class T>
    Task<std::shared_ptr<const T>> LoadResourceAsync(std::string resourceId) {
        co_return std::static_pointer_cast<const T>(co_await LoadAsync(&typeid(T), std::move(resourceId)));
    }

    // Puts a copy of an object template under the parent; throws if the id's path finds none.
    Node& Instantiate(const std::string& resourceId, Node& parent);

    // Of several calls for one image the last holds; the picture shows in the next frame drawn. A failure is logged and
    // leaves the image as it was.
    void SetPictureAsync(ui::Image& picture, const std::string& pictureResourceId);

    template <class T>
    void UnloadResource(std::shared_ptr<const T> resource) {
        HandlerFor(typeid(T)).UnloadResource({std::move(resource), &typeid(T)});
    }
    // What is still in use lives on with its users.
    void UnloadAllResources();

private:
    std::shared_ptr<const void> Load(const std::type_info& type, const std::string& resourceId);
    Task<std::shared_ptr<const void>> LoadAsync(const std::type_info* type, std::string resourceId);
    IResourceHandler& HandlerFor(const std::type_info& type) const;

    std::map<std::type_index, std::unique_ptr<IResourceHandler>> resourceHandlers;
    std::map<std::string, LoadedResource> resourceCache;
};

}  // namespace Tavrin::Ostra::Client
