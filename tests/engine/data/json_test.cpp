/*
 * Reads and writes records as JSON through the field lists they declare, and checks values,
 * defaults, enums and error texts. Wallet combines the kinds of field in question: inherited,
 * optional, pointed to, nested and mapped. Most tests parse a text into a Wallet and compare the
 * text written back, while ErrorOf turns a failed parse into its message.
 */
#include "engine/data/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "engine/data/ordered_map.h"

namespace engine {
namespace {

// The values leave gaps and start below zero, so names can't be found by counting up from 0.
enum class Coin { Unknown = -1, Gold, Silver, None = 255 };

struct Reply {
    int code = 200;
    RECORD_FIELDS(code)
};

struct Nothing {
    RECORD_FIELDS()
};

struct Wallet : Reply {
    struct Entry {
        Coin coin = Coin::Gold;
        float rate = 0;
        RECORD_FIELDS(coin, rate)
    };

    std::int64_t time = 0;
    // The underscore avoids the C++ keyword; in JSON the member is called "default".
    bool default_ = false;
    std::optional<std::string> owner;
    std::shared_ptr<Entry> best;
    std::optional<std::vector<Entry>> entries;
    OrderedMap<Coin, int> money;
    std::map<int, std::string> notes;
    DERIVED_RECORD_FIELDS(Reply, time, default_, owner, best, entries, money, notes)
};

// The 8 are the seven fields of Wallet and the inherited code.
static_assert(FieldCount<Wallet>() == 8 && FieldCount<Nothing>() == 0);

// Catches JsonError alone, so any other exception fails the test that called.
std::string ErrorOf(std::string_view text) {
    try {
        FromJson<Wallet>(text);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "no error";
}

TEST(Json, RecordsKeepTheirTextThroughARoundTrip) {
    // The time is 2 to the power 53 plus 1, which a double can't hold, so it must be read as an
    // integer. Silver stands before Gold to show that OrderedMap keeps the order of the text, not
    // that of the enum.
    const std::string text =
        R"({"code":1,"time":9007199254740993,"default":true,"owner":"Ёж \"1\"","best":{"coin":1,"rate":0.1},)"
        R"("entries":[],"money":{"Silver":-5,"Gold":2},"notes":{"7":"x"}})";
    EXPECT_EQ(ToJson(FromJson<Wallet>(text)), text);
    EXPECT_EQ(ToJson(Nothing()), "{}");
}

TEST(Json, DumpsCompactTextAndReplacesBytesThatAreNotUtf8) {
    // The smallest 64-bit integer is written as a subtraction because its digits without the sign
    // don't fit the type. JSON has no NaN, so null takes its place, and the lone byte ff becomes
    // U+FFFD.
    const std::pair<Json, std::string> cases[] = {
        {Json(), "null"},
        {Json(false), "false"},
        {Json(std::int64_t{-9'223'372'036'854'775'807} - 1), "-9223372036854775808"},
        {Json(1e30), "1e+30"},
        {Json(-0.5), "-0.5"},
        {Json(std::nan("")), "null"},
        {Json("tab\t \"q\" \x01 \xff end"), "\"tab\\t \\\"q\\\" \\u0001 \xef\xbf\xbd end\""},
        {Json(Json::Array{1, Json::Array(), Json::Object(), "x"}), R"([1,[],{},"x"])"},
        {Json(Json::Object{{"b", 1}, {"a\n", Json::Array{Json::Object{{"c", nullptr}}}}}),
         R"({"b":1,"a\n":[{"c":null}]})"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(value.Dump(), text);
}

TEST(Json, AbsentAndNullMembersLeaveTheDefaults) {
    // A null code keeps 200 and the unknown member is skipped. Empty optionals and pointers are
    // written as null, not left out.
    EXPECT_EQ(ToJson(FromJson<Wallet>(R"({"code":null,"other":[1]})")),
              R"({"code":200,"time":0,"default":false,"owner":null,"best":null,"entries":null,"money":{},"notes":{}})");
}

TEST(Json, EnumsAreReadByNameOrNumber) {
    // The key "1" is Silver by number, while "Unknown" goes by name.
    const auto wallet = FromJson<Wallet>(R"({"best":{"coin":"None"},"money":{"1":3,"Unknown":4}})");
    EXPECT_EQ(wallet.best->coin, Coin::None);
    EXPECT_EQ(wallet.money, (OrderedMap<Coin, int>{{Coin::Silver, 3}, {Coin::Unknown, 4}}));
    EXPECT_EQ(EnumValues<Coin>(), (std::vector{Coin::Unknown, Coin::Gold, Coin::Silver, Coin::None}));
    EXPECT_EQ(EnumName(static_cast<Coin>(9)), "9");
}

TEST(Json, ErrorsNameTheField) {
    EXPECT_EQ(ErrorOf(R"({"entries":[{},{"rate":"x"}]})"), "entries[1].rate: expected a number, found a string");
    EXPECT_EQ(ErrorOf(R"({"money":{"Lead":1}})"), "money.Lead: \"Lead\" is no Coin");
    EXPECT_EQ(ErrorOf(R"({"code":3000000000})"), "code: the number is out of range");
    EXPECT_EQ(ErrorOf(R"({"time":1e30})"), "time: expected an integer, found a fraction");
    EXPECT_EQ(ErrorOf("[]"), "expected an object, found an array");
    // The text has 8 bytes, so the error lies just past its end, counted from 1.
    EXPECT_EQ(ErrorOf(R"({"code":)"), "malformed JSON at byte 9");
    // Nesting has to be limited, or this many brackets could exhaust the stack of a recursive
    // parser.
    EXPECT_EQ(ErrorOf(std::string(100'000, '[')), "JSON is nested too deeply");
}

}  // namespace
}  // namespace engine
