// Changes JSON as a tree, so that an input still gets past the parser and the record readers to the code behind them.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/data/json_value.h"
#include "tests/fuzz/target.h"

namespace Tavrin::Ostra::Fuzz {

class JsonMutator {
public:
    // Remembers the texts of a sound document, and the values that it has under each key, to put into others.
    void Learn(const Json& document, const std::string& key = {});

    Json Mutate(Json document, unsigned seed);

private:
    using Change = Json (JsonMutator::*)(const Json& value, const std::string& key);

    void Visit(Json& value, const std::string& key, Change change, double chance);
    Json ChangeNumber(const Json& value, const std::string& key);
    Json ChangeAnything(const Json& value, const std::string& key);
    Json ChangeText(const std::string& text);
    Json ChangeItems(Json::Array items, const std::string& key);
    Json ChangeMembers(Json::Object members);
    Json Donor(const std::string& key);

    std::size_t Below(std::size_t limit) { return dice() % limit; }
    template <class Range>
    auto Pick(const Range& range) {
        return *std::next(std::begin(range), static_cast<std::ptrdiff_t>(Below(std::size(range))));
    }

    std::minstd_rand dice;
    std::set<std::string> texts{""};
    std::map<std::string, Json::Array> donors;
};

}  // namespace Tavrin::Ostra::Fuzz
