/*
 * Makes changed copies of JSON documents, using values from documents seen earlier. Learn fills
 * two stores: every text, and under each key the values found there, whatever their depth in the
 * document. Mutate seeds the dice, and Visit then walks the tree and applies one of the two Change
 * methods to each value with a given chance. The result depends on the seed, the document and what
 * was learnt, so Learn has to come before Mutate. List items go under their list's key with "[]"
 * added, in Learn and Visit alike; the two must agree for Donor to find anything.
 */
#include "tests/fuzz/json_mutator.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Tavrin::Ostra::Fuzz {

namespace {

using Int = std::numeric_limits<int>;
using Long = std::numeric_limits<std::int64_t>;

constexpr std::array<std::int64_t, 12> Integers{0,   1,    -1,     2,           7,          255,
                                                -99, 1000, 70'000, 999'999'999, Int::max(), Int::min()};
// The order matters: ChangeNumber picks among the first three only. 2^53 is the limit up to which
// a double holds every whole number exactly.
constexpr std::array<std::int64_t, 5> Times{0, 1LL << 53, -(1LL << 53), Long::max(), Long::min()};
constexpr std::array Fractions{0.0, -0.5, 1e-30, 1e9, 3e38, -3e38};
constexpr std::array OddTexts{"",    "{0}{1:00}{", "<size=900><b><sprite name=x>",
                              "../", "\n\xff\xf0", "9223372036854775807",
                              "-1",  "Ёж 漢字",    "-9223372036854775808"};
// Learn compares a new value with all those kept under its key, so the limit also bounds that
// search.
constexpr std::size_t MaxDonors = 200;

// Counts containers as well as what they hold: {"a":[1,2]} has 4 values. A document carried as
// text counts as one.
std::size_t CountValues(const Json& value) {
    std::size_t count = 1;
    if (value.IsArray()) {
        for (const Json& item : value.Items()) count += CountValues(item);
    } else if (value.IsObject()) {
        for (const Json::Member& member : value.Members()) count += CountValues(member.Value);
    }
    return count;
}

// Several fields carry a document as text.
std::optional<Json> Embedded(const std::string& text) {
    if (!text.starts_with("{\"") && !text.starts_with("[{")) return std::nullopt;
    try {
        return Json::Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

// Containers are kept whole and in parts: {"bag":[1,2]} puts [1,2] under "bag", and 1 and 2 under
// "bag[]".
void JsonMutator::Learn(const Json& document, const std::string& key) {
    Json::Array& known = donors[key];
    if (known.size() < MaxDonors && std::ranges::count(known, document) == 0) known.push_back(document);
    if (document.IsString()) {
        texts.insert(document.AsString());
    } else if (document.IsArray()) {
        for (const Json& item : document.Items()) Learn(item, key + "[]");
    } else if (document.IsObject()) {
        for (const auto& [name, member] : document.Members()) Learn(member, name);
    }
}

// Odd numbers seldom get a document refused, so many are tried at once; other changes come one or two at a time.
Json JsonMutator::Mutate(Json document, unsigned seed) {
    dice.seed(seed);
    if (Below(4) == 0) {
        Visit(document, {}, &JsonMutator::ChangeNumber, Pick(std::array{0.03, 0.1, 0.4}));
    } else {
        // For 4 values the chance is 2/5 each, 1.6 changes on average; for large documents the
        // average nears 2. A single value gets 2/2 and is always visited by the change, and the
        // chance never passes 1.
        Visit(document, {}, &JsonMutator::ChangeAnything, 2 / static_cast<double>(CountValues(document) + 1));
    }
    return document;
}

// In place, so that a large document is not copied for the one or two values that change in it.
void JsonMutator::Visit(Json& value, const std::string& key, Change change, double chance) {
    if (value.IsArray()) {
        const std::string itemKey = key + "[]";
        for (Json& item : const_cast<Json::Array&>(value.Items())) Visit(item, itemKey, change, chance);
    } else if (value.IsObject()) {
        for (auto& [name, member] : const_cast<Json::Object&>(value.Members())) Visit(member, name, change, chance);
    } else if (auto inner = value.IsString() ? Embedded(value.AsString()) : std::nullopt) {
        // The inner document is changed as a tree and written back as text. After that the text as
        // a whole may still be changed below.
        Visit(*inner, key, change, chance);
        value = inner->Dump();
    }
    if (std::bernoulli_distribution(chance)(dice)) value = (this->*change)(value, key);
}

// A field keeps to the width that its sound values show.
Json JsonMutator::ChangeNumber(const Json& value, const std::string& key) {
    if (!value.IsNumber()) return value;
    // A learnt value such as 1.5 leads to a fraction half the time, and one beyond the int range
    // to one of the Times half the time. One such as 30 always leads to Integers.
    const Json sample = Donor(key);
    const double usual = (sample.IsNumber() ? sample : value).AsDouble();
    if (sample.IsNumber() && sample.Dump().find('.') != std::string::npos && Below(2) == 0) return Pick(Fractions);
    if (std::abs(usual) > Int::max() && Below(2) == 0) return Times.at(Below(3));
    return Pick(Integers);
}

Json JsonMutator::ChangeAnything(const Json& value, const std::string& key) {
    // One time in four another value of the same key takes this place, and one in twelve of the
    // rest gets a value whose type may not fit. What remains is changed according to its type.
    if (Below(4) == 0) return Donor(key);
    if (Below(12) == 0) return Pick(Json::Array{nullptr, Pick(Times), Pick(Fractions), "", Json::Array()});
    if (value.IsBool()) return !value.AsBool();
    if (value.IsString()) return ChangeText(value.AsString());
    if (value.IsArray()) return ChangeItems(value.Items(), key + "[]");
    if (value.IsObject()) return ChangeMembers(value.Members());
    if (value.IsNull()) return Donor(key);
    return Below(3) == 0 ? Json(value.AsDouble() + Pick(std::array{-1, 1})) : ChangeNumber(value, key);
}

// Ids of one kind share a prefix, so a neighbour in the alphabet is most often another id that fits.
Json JsonMutator::ChangeText(const std::string& text) {
    if (Below(5) == 0) return Pick(OddTexts);
    if (Below(5) == 0) return Pick(texts);
    auto neighbour = texts.lower_bound(text);
    const bool forward = Below(2) == 0;
    for (std::size_t steps = 1 + Below(12); steps > 0 && neighbour != (forward ? texts.end() : texts.begin()); --steps)
        std::advance(neighbour, forward ? 1 : -1);
    // Stepping forward past the last text leaves nothing to take, so the text is doubled, which
    // most likely makes an unknown id.
    return neighbour == texts.end() ? text + text : *neighbour;
}

Json JsonMutator::ChangeItems(Json::Array items, const std::string& key) {
    const auto anywhere = [&](std::size_t beyond) {
        return items.begin() + static_cast<std::ptrdiff_t>(Below(items.size() + beyond));
    };
    // An empty list goes straight to the default, which inserts a donor, since the other cases
    // need an item. `anywhere(1)` may also give the end, which is right for inserting but not for
    // erasing.
    switch (items.empty() ? 0 : Below(6)) {
        case 1:
            items.erase(anywhere(0));
            break;
        case 2:
            items.erase(anywhere(0), items.end());
            break;
        case 3:
            std::iter_swap(anywhere(0), anywhere(0));
            break;
        case 4:
            items.insert(anywhere(1), 1 + Below(4), Pick(items));
            break;
        default:
            items.insert(anywhere(1), Donor(key));
    }
    return items;
}

Json JsonMutator::ChangeMembers(Json::Object members) {
    if (members.empty() || Below(4) == 0) {
        // Needs at least one learnt document, as Below(0) would divide by zero. The name may come
        // from any part of any document.
        const std::string name = std::next(donors.begin(), static_cast<std::ptrdiff_t>(Below(donors.size())))->first;
        members.push_back({name, Donor(name)});
    } else {
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(Below(members.size())));
    }
    return members;
}

Json JsonMutator::Donor(const std::string& key) {
    const auto known = donors.find(key);
    // An unknown key gives null. A known one has at least one value, because Learn adds the first
    // when it creates the list.
    return known == donors.end() ? Json() : Pick(known->second);
}

}  // namespace Tavrin::Ostra::Fuzz
