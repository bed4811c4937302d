/*
 * Answers look-ups by level, league stage and marathon day. Levels are read through a sorted list
 * of pointers, while league stages are searched in the order in which the leagues and their stages
 * were listed. Marathon days go through an index built once.
 */
#include "common/content/progression_content.h"

#include <algorithm>

namespace Tavrin::Ostra::Client {

namespace {

template <class Predicate>
const LeagueStageData* FirstStageWhere(const std::vector<LeagueContentDataDocument>& leagues, Predicate matches) {
    for (const LeagueContentDataDocument& league : leagues) {
        const auto stage = std::ranges::find_if(league.stages, matches);
        if (stage != league.stages.end()) return &*stage;
    }
    return nullptr;
}

}  // namespace

LevelContentDataCollection::LevelContentDataCollection(std::vector<LevelContentDataDocument> list)
    : ContentDataCollection(std::move(list)) {
    for (const LevelContentDataDocument& level : documents) sortedItems.push_back(&level);
    // Only the pointers are sorted; documents keeps its order, on which the id look-up depends.
    std::ranges::sort(sortedItems, {}, &LevelContentDataDocument::level);
}

const LevelContentDataDocument& LevelContentDataCollection::GetLevelByIndex(int levelIndex) const {
    // Both checks must precede the next line: converted to std::size_t, -1 would become huge and
    // give the highest level, and with no levels size() - 1 would wrap around.
    if (levelIndex < 0 || sortedItems.empty())
        throw std::runtime_error("There is no level " + std::to_string(levelIndex));
    // The index is a place in the sorted list, not a value of the level field. With three levels,
    // index 7 becomes min(7, 2) = 2.
    return *sortedItems[std::min<std::size_t>(levelIndex, sortedItems.size() - 1)];
}

const LeagueStageData& LeagueContentDataCollection::GetFirstStage() const {
    return documents.at(0).stages.at(0);
}

const LeagueStageData& LeagueContentDataCollection::GetLastStage() const {
    // With no leagues the subtraction wraps to the largest std::size_t, so at() throws
    // std::out_of_range. A last league without stages ends the same way below.
    const auto& stages = documents.at(documents.size() - 1).stages;
    return stages.at(stages.size() - 1);
}

const LeagueStageData* LeagueContentDataCollection::GetStageByPoints(int points) const {
    // A limit is exclusive. With limits 100 and 200, 99 points give the first stage, 100 the
    // second and 200 null. This relies on the limits rising through the list.
    return FirstStageWhere(documents, [&](const LeagueStageData& stage) { return stage.limit > points; });
}

const LeagueStageData* LeagueContentDataCollection::GetStageByTransparentIndex(int index) const {
    return FirstStageWhere(documents, [&](const LeagueStageData& stage) { return stage.index == index; });
}

IndividualMarathonContentDataCollection::IndividualMarathonContentDataCollection(
    std::vector<IndividualMarathonContentDataDocument> list)
    : ContentDataCollection(std::move(list)),
      indexMap(IndexBy(&IndividualMarathonContentDataDocument::index, "index")) {}

const IndividualMarathonContentDataDocument* IndividualMarathonContentDataCollection::GetIndividualMarathonByIndex(
    int index) const {
    return FindIn(indexMap, index);
}

}  // namespace Tavrin::Ostra::Client
