// Holds the content tables that the meta server delivered, for every other part of the client.
#pragma once

#include <memory>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_collections.h"

namespace Tavrin::Ostra::Client {

class ContentSystem final : public IGameSystem, public ActiveInstance<ContentSystem> {
public:
    void Init(IGameSystemLocator& /*locator*/) override { SetInstance(); }
    void Deinit() override { ClearInstance(); }

    // Throws, naming the list, when the content is broken; the previous content then stays.
    void ParseContent(const ContentLists& content);
    bool HasContent() const { return !parsed.empty(); }
    // Throws before the first parse.
    const ContentCollections& Collections() const;

    // Null for a type that is no content table.
    template <class Collection>
    const Collection* GetCollection() const {
        return Collections().Find<Collection>();
    }

private:
    // The last is current. The earlier ones stay, because windows and models keep their documents across a reset.
    std::vector<std::unique_ptr<const ContentCollections>> parsed;
};

template <class Collection>
const Collection& GetContent() {
    return ContentSystem::Instance().Collections().Get<Collection>();
}

}  // namespace Tavrin::Ostra::Client
