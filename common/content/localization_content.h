// The tables of texts, one document for each language.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

struct LocalizationContentDataDocument : ContentDataDocument {
    LocalizationLanguage language{};
    std::unordered_map<std::string, std::string> localization;
    DERIVED_RECORD_FIELDS(ContentDataDocument, language, localization)
};

class LocalizationContentDataCollection final : public ContentDataCollection<LocalizationContentDataDocument> {
public:
    explicit LocalizationContentDataCollection(std::vector<LocalizationContentDataDocument> list);

    // Null when there is none.
    const LocalizationContentDataDocument* TryGetLocalization(LocalizationLanguage language) const;

private:
    std::map<LocalizationLanguage, const LocalizationContentDataDocument*> languageMap;
};

// Merges every file of a folder, each of the form {"key": {"en": "...", "ru": "..."}}, into one document a language.
// A text that is not translated into one of them stands there in English.
std::vector<LocalizationContentDataDocument> ReadTextFiles(const std::filesystem::path& folder);

}  // namespace Tavrin::Ostra::Client
