/*
 * Resolves a resource id through content to a path, loads the asset with the handler for the
 * requested type and caches the result under the id. The cache has one entry per id, whatever the
 * type, and assets are kept without their static type, so each entry records what it was loaded
 * as. The templates in the header cast back to that type, relying on the checks made here.
 */
#include "client/core/resources/resource_system.h"

#include "client/core/content/content_system.h"
#include "client/core/logging/log_system.h"
#include "common/content/resource_content.h"
#include "engine/data/enum_names.h"
#include "engine/render/gpu/texture.h"
#include "engine/render/material.h"
#include "engine/scene/resources.h"
#include "engine/ui/widgets/image.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(ResourceSystem);

namespace {

// For the assets that ship with the client.
template <class T>
class CompiledResourceHandler final : public IResourceHandler {
public:
    // Takes the id by value, since a coroutine can outlive the caller's string.
    Task<LoadedResource> LoadResourceAsync(std::string resourceId) override {
        co_return LoadedResource{co_await Resources::LoadAsync<T>(PathOf(resourceId)), &typeid(T)};
    }

    LoadedResource LoadResource(const std::string& resourceId) override {
        return {Resources::Load<T>(PathOf(resourceId)), &typeid(T)};
    }

    // Nothing to do: the asset is freed when its last shared pointer goes.
    void UnloadResource(const LoadedResource& /*resourceInstance*/) override {}

private:
    static std::string PathOf(const std::string& resourceId) {
        const auto* const document = GetContent<ResourceContentDataCollection>().TryGetValue(resourceId);
        if (!document) Fail("Can't find resource with id = " + resourceId + " in content.");
        return document->customParameter;
    }
};

// Guards the header's static casts: an id cached as a Texture can't be returned as a Material. A
// null asset passes for every type.
std::shared_ptr<const void> AssetAs(const std::type_info& type, const LoadedResource& resource, const std::string& id) {
    if (resource.Asset && *resource.Type != type) Fail("The resource " + id + " is of another type.");
    return resource.Asset;
}

}  // namespace

ResourceSystem::ResourceSystem() {
    resourceHandlers[typeid(ObjectTemplate)] = std::make_unique<CompiledResourceHandler<ObjectTemplate>>();
    resourceHandlers[typeid(Texture)] = std::make_unique<CompiledResourceHandler<Texture>>();
    resourceHandlers[typeid(Picture)] = std::make_unique<CompiledResourceHandler<Picture>>();
    resourceHandlers[typeid(Material)] = std::make_unique<CompiledResourceHandler<Material>>();
}

std::shared_ptr<const void> ResourceSystem::Load(const std::type_info& type, const std::string& resourceId) {
    // The load runs before the insertion, so one that throws leaves no entry and is tried again
    // next time. A null result is cached, and its path is not searched again.
    if (!resourceCache.contains(resourceId))
        resourceCache.emplace(resourceId, HandlerFor(type).LoadResource(resourceId));
    return AssetAs(type, resourceCache.at(resourceId), resourceId);
}

Task<std::shared_ptr<const void>> ResourceSystem::LoadAsync(const std::type_info* type, std::string resourceId) {
    if (resourceCache.contains(resourceId)) co_return Load(*type, resourceId);
    const LoadedResource loaded = co_await HandlerFor(*type).LoadResourceAsync(resourceId);
    // Another call may have cached this id during the wait. Its entry then stays, and this call
    // returns the asset it loaded itself, which has the requested type.
    resourceCache.try_emplace(resourceId, loaded);
    co_return loaded.Asset;
}

Node& ResourceSystem::Instantiate(const std::string& resourceId, Node& parent) {
    const auto objectTemplate = LoadResource<ObjectTemplate>(resourceId);
    if (!objectTemplate) Fail("The resource " + resourceId + " has no object template.");
    return objectTemplate->Instantiate(parent);
}

// A picture's resource is no more than its path, so it is set at once: a window's pictures are in its first frame.
void ResourceSystem::SetPictureAsync(ui::Image& picture, const std::string& pictureResourceId) {
    try {
        const std::shared_ptr<const Picture> loaded = LoadResource<Picture>(pictureResourceId);
        picture.SetSprite(loaded ? loaded->Path : "");
    } catch (const std::exception& error) {
        LogSystem::Instance().LogError(fmt::format("Error during resource loading: {0}.", error.what()));
    }
}

void ResourceSystem::UnloadAllResources() {
    // The cache is emptied before the first handler runs, and the old entries live until the loop
    // ends. Null assets have nothing to unload.
    for (const auto& [id, resource] : std::exchange(resourceCache, {})) {
        if (resource.Asset) HandlerFor(*resource.Type).UnloadResource(resource);
    }
}

IResourceHandler& ResourceSystem::HandlerFor(const std::type_info& type) const {
    const auto found = resourceHandlers.find(type);
    if (found == resourceHandlers.end()) Fail("Can't find resource handler for type " + TypeName(type) + ".");
    return *found->second;
}

}  // namespace Tavrin::Ostra::Client
