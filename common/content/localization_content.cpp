/*
 * Turns a folder of text files into one document for each language and finds a document by its
 * language. Reading starts with an empty document for each known tag, fills them file by file,
 * drops the languages that got no text and then fills the gaps in the rest from English.
 */
#include "common/content/localization_content.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/data/json_value.h"

namespace Tavrin::Ostra::Client {

namespace {

// A language's place here is the id of its document.
constexpr std::array<std::pair<std::string_view, LocalizationLanguage>, 12> LanguageTags = {{
    {"ru", LocalizationLanguage::Russian},
    {"en", LocalizationLanguage::English},
    {"pt", LocalizationLanguage::Portuguese},
    {"de", LocalizationLanguage::German},
    {"es", LocalizationLanguage::Spanish},
    {"fr", LocalizationLanguage::French},
    {"it", LocalizationLanguage::Italian},
    {"zh-Hans", LocalizationLanguage::ChineseSimplified},
    {"zh-Hant", LocalizationLanguage::ChineseTraditional},
    {"sh", LocalizationLanguage::SerboCroatian},
    {"ja", LocalizationLanguage::Japanese},
    {"tr", LocalizationLanguage::Turkish},
}};

// The set sorts the paths, since a directory is listed in no fixed order. ReadTextFiles keeps the
// first text it meets for a key, so the order decides which file wins. Subfolders are not entered.
std::set<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

}  // namespace

// The base class is built first, so the index points into the stored documents and not into the
// moved list. Two documents of one language throw.
LocalizationContentDataCollection::LocalizationContentDataCollection(std::vector<LocalizationContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      languageMap(IndexBy(&LocalizationContentDataDocument::language, "language")) {}

const LocalizationContentDataDocument* LocalizationContentDataCollection::TryGetLocalization(
    LocalizationLanguage language) const {
    return FindIn(languageMap, language);
}

std::vector<LocalizationContentDataDocument> ReadTextFiles(const std::filesystem::path& folder) {
    std::vector<LocalizationContentDataDocument> documents;
    // Makes documents[i] match LanguageTags[i]: "ru" gets the id "0" and "en" the id "1". The loop
    // below depends on this pairing.
    for (const auto& [tag, language] : LanguageTags)
        documents.push_back({{std::to_string(documents.size())}, language, {}});

    for (const std::filesystem::path& file : JsonFilesIn(folder)) {
        const engine::Json texts = engine::Json::ParseFile(file);
        for (const auto& [key, translations] : texts.Members()) {
            for (std::size_t index = 0; index < documents.size(); ++index) {
                const engine::Json* text = translations.Find(LanguageTags.at(index).first);
                // emplace keeps an existing entry, so a key repeated in a later file does not
                // replace the earlier text.
                if (text) documents[index].localization.emplace(key, text->AsString());
            }
        }
    }
    // A copy, taken before the erasure below, which moves documents and may remove the English
    // one. The search always succeeds because English is among the tags.
    const auto english =
        std::ranges::find(documents, LocalizationLanguage::English, &LocalizationContentDataDocument::language)
            ->localization;
    // Has to come before the filling, or a language without any text would survive as a copy of
    // the English. The ids stay as they were: without "ru", English comes first but still has the
    // id "1".
    std::erase_if(documents, [](const auto& document) { return document.localization.empty(); });
    // insert skips keys that are already there, so only missing translations become English.
    for (auto& document : documents) document.localization.insert(english.begin(), english.end());
    return documents;
}

}  // namespace Tavrin::Ostra::Client
