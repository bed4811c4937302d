// One parsed set of content: every table with its indexes. It needs no running client, so the local server uses it too.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/content/content_data_collection.h"

namespace Tavrin::Ostra::Client {

struct ContentLists;

class ContentCollections {
public:
    // Throws, naming the list, when one is missing or inconsistent.
    explicit ContentCollections(const ContentLists& lists);

    // Null for a type that is no content table.
    template <class Collection>
    const Collection* Find() const {
        return static_cast<const Collection*>(Find(typeid(Collection)));
    }

    template <class Collection>
    const Collection& Get() const {
        return static_cast<const Collection&>(Get(typeid(Collection)));
    }

private:
    template <class Collection, class Document>
    void Add(std::string_view key, const std::optional<std::vector<Document>>& list);
    const ContentDataCollectionBase* Find(std::type_index type) const;
    const ContentDataCollectionBase& Get(std::type_index type) const;

    std::unordered_map<std::type_index, std::unique_ptr<ContentDataCollectionBase>> contentMap;
};

}  // namespace Tavrin::Ostra::Client
