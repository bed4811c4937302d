/*
 * Splits both texts at the dots and compares the numbers from left to right, so 1.10 is above 1.9,
 * which a comparison of plain texts would turn round.
 */
#include "client/meta_client/version_checker.h"

#include <vector>

#include "common/prelude.h"
#include "engine/base/fault.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

std::vector<int> ParseVersion(std::string_view text) {
    const std::string complaint = fmt::format("\"{}\" is not a version.", text);
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, '.')) {
        // A piece that is no number becomes -1, so one check refuses it together with negative
        // numbers.
        numbers.push_back(ParseNumber<int>(piece).value_or(-1));
        Expect(numbers.back() >= 0, complaint);
    }
    Expect(numbers.size() >= 2 && numbers.size() <= 4, complaint);
    return numbers;
}

}  // namespace

bool VersionChecker::Check(std::string_view clientVersion, std::string_view requiredVersion) {
    // When one list is the start of the other, the shorter is lower: client 1.2 fails a required
    // 1.2.0.
    return ParseVersion(clientVersion) >= ParseVersion(requiredVersion);
}

}  // namespace Tavrin::Ostra::Client
