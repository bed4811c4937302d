/*
 * Parses small hand-written content lists and checks which ones are refused, what the collections
 * answer and how long their documents live. Lists builds a minimal valid set with some lists
 * replaced, ScopedContent puts it in place for one test, and GetContent then finds a collection by
 * its type. Content that fails to parse must leave the earlier content untouched. The last test
 * reads the real catalogue instead, to compare the level announcements with the features that each
 * level opens.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/data/json.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Client {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The least that parses, with the given lists in place of the empty ones.
ContentLists Lists(std::string_view overrides) {
    Json json;
    const ContentLists blank;
    // Every field gets an empty array first, because a list that is null counts as missing and is
    // refused.
    ForEachField(blank, [&](std::string_view key, const auto&) { json.Set(key, Json::Array()); });
    // These three get one empty document each; an empty metasettings list, for one, is refused.
    for (const char* key : {"gamesettings", "metasettings", "nicknamewordrestrictions"})
        json.Set(key, Json::Parse("[{}]"));
    const Json changes = Json::Parse(overrides);
    // An override replaces the whole list under its key and is not merged with what was set above.
    for (const auto& [key, list] : changes.Members()) json.Set(key, list);
    return FromJsonValue<ContentLists>(json);
}

TEST(ContentSystem, BrokenContentIsNamedAndLeavesThePreviousInPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"leagues":null})", "'leagues': the list is missing"},
        {R"({"metasettings":[]})", "'metasettings': the list is empty"},
        {R"({"levels":[{"_id":"a"},{"_id":"b","exp":"much"}]})", "levels[1].exp: expected an integer"},
        {R"({"offers":[{"_id":"a"},{"_id":"a"}]})", "'offers': document 'a' repeats the _id"},
        {R"({"bankitems":[{"_id":"a","bundle_id":"x"},{"_id":"b","bundle_id":"x"}]})", "'b' repeats the bundle_id"},
        {R"({"customizationitems":[{"_id":"a","dependencies":["b"]},{"_id":"b","dependencies":["a"]}]})",
         "depends on itself"},
        {R"({"customizationitems":[{"_id":"a","dependencies":["gone"]}]})", "'gone'"},
        {R"({"weapons":[{"_id":"w","grades":[{"parameters":{"Damage":1}}]}]})",
         "'w' has the unlisted parameter Damage"},
    };
    ScopedContent content(Lists(R"({"offers":[{"_id":"kept"}]})"));
    for (const auto& [lists, message] : cases) {
        // Lists runs inside the lambda too, so an error from reading the JSON is caught just like
        // one from the checks in ParseContent.
        EXPECT_THAT([&] { content.System.ParseContent(Lists(lists)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    // Eight parses have failed by now, and the document from before them is still in place.
    EXPECT_TRUE(GetContent<OfferContentDataCollection>().ContainsKey("kept"));
}

TEST(ContentSystem, DocumentsOutliveALaterParse) {
    ScopedContent content(Lists(R"({"offers":[{"_id":"old"}]})"));
    // A reference on purpose: the document has to stay alive after the next parse removes it from
    // its collection.
    const auto& kept = GetContent<OfferContentDataCollection>().GetValue("old");
    content.System.ParseContent(Lists("{}"));
    EXPECT_EQ(kept._id, "old");
    EXPECT_EQ(GetContent<OfferContentDataCollection>().TryGetValue("old"), nullptr);
    EXPECT_THROW(GetContent<OfferContentDataCollection>().Random(), std::runtime_error);
    // A collection is found by its own type; asking for the base type gives null, not one of the
    // derived collections.
    EXPECT_EQ(content.System.GetCollection<ContentDataCollectionBase>(), nullptr);
}

TEST(ContentSystem, WeaponsListParametersInDisplayOrderAndOnlyEnabledSkins) {
    const ScopedContent content(Lists(R"({
        "parameters":[{"_id":"d","parameterType":0,"sortingOrder":1},{"_id":"f","parameterType":1,"sortingOrder":2}],
        "weapons":[{"_id":"w","grades":[{"parameters":{"FireRate":90,"0":20}}]}],
        "weaponskins":[{"_id":"off","weaponLink":"w"},{"_id":"on","weaponLink":"w","enabled":true}]})"));
    // One parameter is keyed by name and the other by the number of its type, where "0" is Damage.
    // The order comes from sortingOrder, so Damage with 1 precedes FireRate with 2, although the
    // JSON has them the other way round.
    EXPECT_THAT(GetContent<WeaponContentDataCollection>().GetValue("w").grades[0].sortedParameters,
                ElementsAre(std::pair(ParameterType::Damage, 20.0F), std::pair(ParameterType::FireRate, 90.0F)));
    const auto& skins = GetContent<WeaponSkinContentDataCollection>();
    // The skin "off" has no enabled field and is left out, so a skin must be enabled explicitly.
    // The list points to the collection's own documents.
    EXPECT_THAT(skins.GetSkinsForWeapon("w"), ElementsAre(&skins.GetValue("on")));
    EXPECT_TRUE(skins.GetSkinsForWeapon("other").empty());
}

TEST(ContentSystem, DependenciesAreFollowedAlongEveryPath) {
    const ScopedContent content(Lists(R"({"customizationitems":[{"_id":"A"},{"_id":"B","dependencies":["A"]},
        {"_id":"C","dependencies":["A"]},{"_id":"D","dependencies":["B","C"]}]})"));
    const auto& items = GetContent<CustomizationItemContentDataCollection>();
    // The walk goes depth first and keeps repeats: D leads to B and its A, then to C and its A, so
    // A is listed twice. Callers must not expect a set.
    EXPECT_THAT(*items.GetTotalDependencies("D"), ElementsAre("B", "A", "C", "A"));
    EXPECT_THAT(*items.GetTotalDependents("A"), ElementsAre("B", "D", "C", "D"));
    // An unknown id gives null, not an empty list.
    EXPECT_EQ(items.GetTotalDependencies("E"), nullptr);
}

// Each document names the one before it twice, so the full list for document n has 2 * (1 + the
// length for n - 1) entries: 2, 6, 14 and so on. For document 39 that is 2^40 - 2, about a million
// million, so the parse has to stop before it builds such a list.
TEST(ContentSystem, DependenciesThatDoubleAtEveryStepAreRefused) {
    std::string items = R"({"_id":"0"})";
    for (int id = 1; id < 40; ++id)
        items += fmt::format(R"(,{{"_id":"{0}","dependencies":["{1}","{1}"]}})", id, id - 1);
    EXPECT_THAT([&] { ScopedContent(Lists(R"({"customizationitems":[)" + items + "]}")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("depends on too much")));
}

TEST(ContentSystem, LevelsAndLeagueStagesAreFoundAtTheirBounds) {
    const ScopedContent content(Lists(R"({"levels":[{"_id":"c","level":3},{"_id":"a","level":1},{"_id":"b","level":2}],
        "leagues":[{"_id":"x","stages":[{"limit":100,"index":0},{"limit":200,"index":1}]},
                   {"_id":"y","stages":[{"limit":300,"index":2}]}]})"));
    const auto& levels = GetContent<LevelContentDataCollection>();
    // The levels are listed as 3, 1, 2 but indexed in ascending order, so index 0 is level 1. An
    // index past the end gives the highest level, while a negative one throws.
    EXPECT_EQ(levels.GetLevelByIndex(0).level, 1);
    EXPECT_EQ(levels.GetLevelByIndex(99).level, 3);
    EXPECT_THROW(levels.GetLevelByIndex(-1), std::runtime_error);

    const auto& leagues = GetContent<LeagueContentDataCollection>();
    // A limit is the first number of points outside its stage: 99 is still in the first stage, 100
    // already in the second. The stages run on across leagues, so 299 falls in the last one, and
    // from 300 there is none.
    EXPECT_EQ(leagues.GetStageByPoints(99), &leagues.GetFirstStage());
    EXPECT_EQ(leagues.GetStageByPoints(100), leagues.GetStageByTransparentIndex(1));
    EXPECT_EQ(leagues.GetStageByPoints(299), &leagues.GetLastStage());
    EXPECT_EQ(leagues.GetStageByPoints(300), nullptr);
}

// The level-up window announces what a level opens: each announcement belongs to the level whose features open it.
TEST(ContentSystem, EachLevelAnnouncesOnlyTheFeaturesItOpens) {
    const std::map<std::string, FeatureType> announced{{"unlock_tasks", FeatureType::Tasks},
                                                       {"unlock_friends", FeatureType::Friends},
                                                       {"unlock_gift", FeatureType::IndividualMarathon},
                                                       {"unlock_league", FeatureType::Rating},
                                                       {"unlock_calendar", FeatureType::Marathon},
                                                       {"unlock_booster", FeatureType::Booster},
                                                       {"unlock_crown", FeatureType::BattleSeason},
                                                       {"unlock_store", FeatureType::CustomOffer},
                                                       {"unlock_document", FeatureType::Contract}};
    int announcements = 0;
    for (const LevelContentDataDocument& level : *RealCatalog().Lists().levels) {
        for (const LevelContentItem& item : level.levelContents) {
            // Level contents with other title codes are not announcements and are skipped.
            if (!item.titleCode.starts_with("unlock_")) continue;
            SCOPED_TRACE(item.titleCode);
            // Asserted before the lookup below, because at throws for a code that is not in the
            // map.
            ASSERT_TRUE(announced.contains(item.titleCode));
            EXPECT_THAT(level.features, testing::Contains(announced.at(item.titleCode))) << "level " << level.level;
            ++announcements;
        }
    }
    // The loop alone would pass if the catalogue had no announcements, so their number must also
    // match the nine in the map.
    EXPECT_EQ(announcements, std::ssize(announced));
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
