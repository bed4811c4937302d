// The shipped content holds together, and is what the game's code expects of it.
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/scene/resources.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

const ContentLists& Tables() {
    return RealCatalog().Lists();
}

// Calls `visit` with every value of the tree and the key that it, or its array, stands under.
void Walk(const std::string& key, const Json& value,
          const std::function<void(const std::string&, const Json&)>& visit) {
    // The array or object itself is visited before what it holds. Items of an array take the
    // array's key, so "dependencies": ["a", "b"] calls `visit` three times with "dependencies":
    // for the array, then for "a" and for "b".
    visit(key, value);
    if (value.IsArray()) {
        for (const Json& item : value.Items()) Walk(key, item, visit);
    } else if (value.IsObject()) {
        for (const auto& member : value.Members()) Walk(member.Key, member.Value, visit);
    }
}

std::vector<std::filesystem::path> FilesUnder(const std::string& folder, const std::string& extension) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ProgramFolder() / folder)) {
        // The extension is compared with its dot, as in ".json". The iterator promises no order of
        // files, so callers must not rely on one.
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    return files;
}

// The served texts and the built-in ones together.
std::map<std::string, Json> AllTexts() {
    std::map<std::string, Json> texts;
    // Both folders share one space of keys. A key found twice keeps its first text and fails
    // whichever test asked for the texts.
    for (const char* folder : {"content/texts", "assets/texts"}) {
        for (const auto& file : FilesUnder(folder, ".json")) {
            const Json json = Json::ParseFile(file);
            for (const auto& [key, text] : json.Members())
                EXPECT_TRUE(texts.emplace(key, text).second) << key << " is written twice; see " << file;
        }
    }
    return texts;
}

const char* ListNamedBy(const std::string& key) {
    // Compiled once, on the first call, since building a regex is slow and the walk asks about
    // every string it meets.
    static const std::vector<std::pair<std::regex, const char*>> links = [] {
        // A pattern must fit the whole key, not a part of it. The last one takes keys made only of
        // digits, whose values name user tasks as `startTasks` does.
        const std::pair<const char*, const char*> patterns[] = {
            {".*([rR]esourceId.*|PictureId)|world", "resources"},
            {".*toreItemLink|battle.*BankItem", "storeitems"},
            {"bankItemLink", "bankitems"},
            {"weaponLink|contentId", "weapons"},
            {"dependencies|activeItems|startingOutfit", "customizationitems"},
            {"battleLocationId", "battlelocations"},
            {"battleModeId", "battlemodes"},
            {"productId|rewardProducts", "storeproducts"},
            {"defaultPassId|battlePasses", "battlepasses"},
            {"battleShopItems", "battlestoreitems"},
            {".*AdvertItemId", "advertitems"},
            {".*TimerId", "servertimers"},
            {".*OfferId", "offers"},
            {"dailyChestContentId", "chestitems"},
            {"startTasks|[0-9]+", "usertaskitems"},
        };
        return std::vector<std::pair<std::regex, const char*>>(std::begin(patterns), std::end(patterns));
    }();
    // Remembers the answer for each key, null included, so the patterns are tried once for a key
    // however often it occurs.
    static std::map<std::string, const char*> known;
    if (known.emplace(key, nullptr).second) {
        for (const auto& [pattern, list] : links) {
            // The loop goes on after a match, so where two patterns fit one key, the later in the
            // table wins.
            if (std::regex_match(key, pattern)) known[key] = list;
        }
    }
    // Null means that the key names no list, and its value is not checked as a link.
    return known[key];
}

bool Has(const Json& list, const std::string& id) {
    return std::ranges::any_of(list.Items(), [&](const Json& document) { return document["_id"].AsString() == id; });
}

TEST(ContentTables, EveryLinkProductAndTextKeyLeadsSomewhere) {
    Json content = ToJsonValue(Tables());
    // Blanked so that the walk does not take the strings in it for links or text keys.
    content.Set("localizations", nullptr);
    // The rules join the lists under a key of their own, so one walk checks their links as well.
    content.Set("rules", ToJsonValue(RealCatalog().Rules()));
    const auto texts = AllTexts();
    const auto& products = RealCatalog().Get<StoreProductContentDataCollection>();

    Walk("", content, [&](const std::string& key, const Json& value) {
        // In these objects the keys, not the values, name products.
        if (value.IsObject() && (key == "products" || key == "startingProducts" || key.ends_with("Reward"))) {
            for (const auto& product : value.Members())
                EXPECT_TRUE(products.GetParameterByType(product.Key)) << product.Key;
        }
        // An empty string stands for no link and passes. Numbers, arrays and objects have nothing
        // more to check here, as the walk visits their contents separately.
        if (!value.IsString() || value.AsString().empty()) return;
        const std::string& id = value.AsString();
        if (key.ends_with("Code") || key.ends_with("NameKey")) EXPECT_TRUE(texts.contains(id)) << key << ": " << id;
        if (const char* list = ListNamedBy(key)) EXPECT_TRUE(Has(content[list], id)) << key << ": " << id;
    });

    // In the order of StoreProductType.
    const std::vector<const char*> targets = {"",
                                              "weapons",
                                              "moneys",
                                              "consumables",
                                              "customizationitems",
                                              "chestitems",
                                              "boosters",
                                              "contracts",
                                              "customizationitems",
                                              "weaponskins",
                                              "battlepasses",
                                              "battleseasons"};
    // The type's number picks the list: 1 is "weapons", 2 is "moneys". Twelve entries cover types
    // 0 to 11, and `at` throws for a type added beyond them. Products and offers are checked apart
    // from the walk because a bare `link` fits no pattern of ListNamedBy.
    for (const auto& product : products.GetValues())
        EXPECT_TRUE(Has(content[targets.at(static_cast<int>(product.type))], product.link)) << product._id;
    for (const auto& offer : *Tables().offers) EXPECT_TRUE(Has(content["boosters"], offer.link)) << offer._id;
    const ServerRules& rules = RealCatalog().Rules();
    for (const auto& item : *Tables().bankitems) {
        EXPECT_TRUE(rules.priceCents.contains(item.bundle_id)) << item._id;
        // The store's payment sheet names it in either language.
        const auto* titles = rules.productTitles.Find(item.bundle_id);
        // The pointer is tested first, so a bundle with no titles fails the check instead of
        // crashing the test.
        EXPECT_TRUE(titles && titles->Find("en") && titles->Find("ru")) << item._id;
    }
}

TEST(ContentTables, EveryResourceAndSceneIsAFile) {
    for (const auto& resource : *Tables().resources) {
        // `customParameter` is a path without its extension, and a file of any one of the four
        // kinds is enough.
        const auto exists = [&](const char* extension) {
            return FindAsset(resource.customParameter + extension).has_value();
        };
        EXPECT_TRUE(exists(".png") || exists(".svg") || exists(".glb") || exists(".json")) << resource.customParameter;
    }
    for (const auto& location : *Tables().battlelocations)
        EXPECT_TRUE(FindAsset("scenes/" + location.prefabResourceName + ".glb")) << location._id;
}

TEST(ContentTables, TextsAreCompleteInBothLanguagesAndCoverTheLayouts) {
    const auto texts = AllTexts();
    for (const auto& [key, text] : texts) {
        // Stops the test at the first text that lacks a language, since the next check reads both
        // as strings.
        ASSERT_TRUE(text["en"].IsString() && text["ru"].IsString()) << key;
        // Each placeholder opens with a brace, so differing counts mean that one language has lost
        // or gained one.
        EXPECT_EQ(std::ranges::count(text["en"].AsString(), '{'), std::ranges::count(text["ru"].AsString(), '{'))
            << key;
    }
    for (const auto& layout : FilesUnder("assets/layouts", ".xml")) {
        const std::string xml = ReadFile(layout);
        // Cutting at the quotes leaves each attribute's value as a piece of its own:
        // text="@some_key" yields @some_key, which is looked up without its @.
        for (const std::string_view piece : Split(xml, '"')) {
            if (piece.starts_with('@'))
                EXPECT_TRUE(texts.contains(std::string(piece.substr(1)))) << piece << " in " << layout;
        }
    }
}

TEST(ContentTables, PricesAreNegativeAndAgreeWithTheirTexts) {
    const auto texts = AllTexts();
    for (const auto& item : *Tables().storeitems) {
        const auto [type, price] = item.prices.front();
        EXPECT_LE(price, 0) << item._id;
        // A free item or a disabled one needs no text that states its price.
        if (price == 0 || !item.enabled) continue;
        // Builds the text from the price: -1500 in a currency named Gold must read "1 500<sprite
        // name=gold>", with the sign dropped and a space between thousands.
        const std::string shown =
            ReplaceAll(FormatNumber(-price, "#,0"), ",", " ") + "<sprite name=" + ToLower(EnumName(type)) + ">";
        EXPECT_EQ(texts.at(item.priceCode)["en"].AsString(), shown) << item._id;
    }
}

TEST(ContentTables, WeaponsCarryWhatABattleReads) {
    using enum ParameterType;
    for (const auto& weapon : *Tables().weapons) {
        SCOPED_TRACE(weapon._id);
        EXPECT_EQ(weapon.animatorTypeKey, static_cast<int>(weapon.weaponType));
        // One multiplier for each hit zone, so a zone added to the enum needs a value in every
        // weapon.
        EXPECT_EQ(weapon.hitZones_multiplier.size(), EnumValues<HitZoneType>().size());
        EXPECT_GT(weapon.shellCountPerShot, 0);
        for (const GradeContentData& grade : weapon.grades) {
            for (const ParameterType type :
                 {Damage, FireRate, ReloadingTime, AmmoInBarrel, Range_0, Range_1, Range_2, CoeffxRange_0,
                  CoeffxRange_1, CoeffxRange_2, SlipAngle, ScopeFov, TotalPower}) {
                EXPECT_TRUE(grade.parameters.contains(type)) << EnumName(type);
            }
            // The first grade is told by its address and needs neither a price nor an upgrade
            // time. Because it is skipped before `prices` is read, its list may be empty.
            if (&grade != &weapon.grades.front()) EXPECT_TRUE(grade.prices.front().second < 0 && grade.upgradeTime > 0);
        }
    }
    for (const auto& bot : *Tables().defaultbot) EXPECT_GE(bot.arsenal.weapons.size(), 2U) << bot._id;
    // The list is one shorter than the enum: one value of BattleEvent has no entry.
    EXPECT_EQ(Tables().battleevents->size(), EnumValues<BattleEvent>().size() - 1);
}

TEST(ContentTables, LevelsOpenEveryFeatureAndPassesRunAbreast) {
    std::set<FeatureType> features;
    for (const auto& level : *Tables().levels) {
        features.insert(level.features.begin(), level.features.end());
        for (const auto& [key, amount] : level.products) EXPECT_THAT(key, testing::AnyOf("gold", "silver"));
    }
    // The set gathers the features of all levels and ignores repeats, so equal sizes mean that
    // each feature opens at some level.
    EXPECT_EQ(features.size(), EnumValues<FeatureType>().size());

    // Also guards the loop, which measures every pass against the first.
    ASSERT_EQ(Tables().battlepasses->size(), 3U);
    for (const auto& pass : *Tables().battlepasses) {
        EXPECT_EQ(pass.passItems.size(), Tables().battlepasses->front().passItems.size());
        // The first item of each pass is reached with no progress at all.
        EXPECT_EQ(pass.passItems.front().progressRequired, 0);
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
