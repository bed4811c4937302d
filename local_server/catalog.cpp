/*
 * Reads the content folder once into typed lists and rules, and builds the client's reply from a
 * copy with current start times.
 */
#include "local_server/catalog.h"

#include "engine/data/json.h"
#include "local_server/server_clock.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// Each list is the file of its name in one of the subfolders, but for the texts, which are merged.
ContentLists ReadLists(const std::filesystem::path& folder) {
    Json tables;
    for (const auto& topic : std::filesystem::directory_iterator(folder)) {
        // Files directly in the folder, such as rules.json, are passed over here; the constructor
        // reads that one.
        if (!topic.is_directory() || topic.path().filename() == "texts") continue;
        for (const auto& entry : std::filesystem::directory_iterator(topic)) {
            const std::filesystem::path& file = entry.path();
            if (file.extension() == ".json") tables.Set(file.stem().string(), Json::ParseFile(file));
        }
    }
    auto lists = FromJsonValue<ContentLists>(tables);
    lists.localizations = ReadTextFiles(folder / "texts");
    return lists;
}

}  // namespace

// Members are built in the order the class declares them, so lists must stay declared before
// collections, which is made from it.
Catalog::Catalog(const std::filesystem::path& folder)
    : lists(ReadLists(folder)),
      collections(lists),
      rules(FromJsonValue<ServerRules>(Json::ParseFile(folder / "rules.json"))) {}

std::string Catalog::ReplyAt(std::int64_t now) const {
    // Only the copy is changed, so each reply is reckoned from the start times in the content.
    ContentLists current = lists;
    for (auto& season : *current.battleseasons) season.startTime = CurrentRun(season, now);
    for (auto& marathon : *current.marathons) marathon.startTime = CurrentRun(marathon, now);
    return ToJson(current);
}

std::int64_t CurrentRun(const BattleSeasonContentDataDocument& season, std::int64_t now) {
    return PeriodStart(now, season.duration, season.startTime);
}

std::int64_t CurrentRun(const MarathonContentDataDocument& marathon, std::int64_t now) {
    // A marathon lasts one day per reward: seven rewards make a run of seven days.
    return PeriodStart(now, std::ssize(marathon.rewards) * DayMs, marathon.startTime);
}

}  // namespace Tavrin::Ostra::LocalServer
