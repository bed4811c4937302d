// One content table: its documents in the server's order and a look-up by `_id`.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/content/content_enums.h"
#include "engine/data/ordered_map.h"
#include "engine/data/record.h"

namespace Tavrin::Ostra::Client {

class ContentCollections;

// Amounts are negative, so a price is paid by adding it. The first entry is the one shown.
using Prices = engine::OrderedMap<MoneyType, int>;
// A store product's key to the amount given.
using Products = engine::OrderedMap<std::string, int>;

// In every document a field ending in Code is a text key, one ending in ResourceId or PictureId names a resource, and
// one ending in Link names a document of another list. Times and durations are milliseconds.
struct ContentDataDocument {
    std::string _id;
    RECORD_FIELDS(_id)
};

class ContentDataCollectionBase {
public:
    ContentDataCollectionBase() = default;
    ContentDataCollectionBase(const ContentDataCollectionBase&) = delete;
    ContentDataCollectionBase& operator=(const ContentDataCollectionBase&) = delete;
    virtual ~ContentDataCollectionBase() = default;

    // Runs once all collections exist.
    virtual void PostContentInit(const ContentCollections& /*content*/) {}

    bool ContainsKey(const std::string& id) const;

protected:
    void AddId(const std::string& id);
    std::size_t PositionOf(const std::string& id) const;
    std::size_t RandomPosition() const;
    [[noreturn]] static void ThrowRepeated(std::string_view field, const std::string& id);

private:
    std::unordered_map<std::string, std::size_t> lookUpById;
};

template <class Document>
class ContentDataCollection : public ContentDataCollectionBase {
public:
    using DocumentList = std::vector<const Document*>;

    explicit ContentDataCollection(std::vector<Document> list) : documents(std::move(list)) {
        for (const Document& document : documents) AddId(document._id);
    }

    // Null for an unknown id.
    const Document* TryGetValue(const std::string& id) const { return ContainsKey(id) ? &GetValue(id) : nullptr; }
    // Throws for an unknown id.
    const Document& GetValue(const std::string& id) const { return documents[PositionOf(id)]; }
    const std::vector<Document>& GetValues() const { return documents; }
    const Document& Random() const { return documents[RandomPosition()]; }

protected:
    template <class Key>
    std::map<Key, const Document*> IndexBy(Key Document::* field, std::string_view fieldName) const {
        std::map<Key, const Document*> index;
        for (const Document& document : documents) {
            if (!index.emplace(document.*field, &document).second) ThrowRepeated(fieldName, document._id);
        }
        return index;
    }

    template <class Key, class Value>
    static Value FindIn(const std::map<Key, Value>& index, const Key& key) {
        const auto found = index.find(key);
        return found == index.end() ? Value() : found->second;
    }

    template <class Key>
    const Document* FirstWith(Key Document::* field, const Key& key) const {
        for (const Document& document : documents) {
            if (document.*field == key) return &document;
        }
        return nullptr;
    }

    std::vector<Document> documents;
};

// A table of settings, of which only the first document counts.
template <class Document>
class SingleDocumentCollection : public ContentDataCollection<Document> {
public:
    explicit SingleDocumentCollection(std::vector<Document> list) : ContentDataCollection<Document>(std::move(list)) {
        if (this->documents.empty()) throw std::runtime_error("the list is empty");
    }

    const Document& OnlyDocument() const { return this->documents.front(); }
};

}  // namespace Tavrin::Ostra::Client
