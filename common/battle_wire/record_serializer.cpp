/*
 * Helpers that Unpack uses on floats and record fields: a range check, an error that gains one
 * field name per level of nesting, and the search for a field by position or by name.
 */
#include "common/battle_wire/record_serializer.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/fault.h"

namespace Tavrin::Ostra::Client::RecordSerializer {

float Checked(float value) {
    constexpr float Largest = 1e6F;
    // A NaN fails this comparison too, so it is refused along with the infinities.
    Expect(std::abs(value) <= Largest, "A float is out of range.");
    return value;
}

void FailInMember(std::string_view member, const std::exception& fault) {
    Fail(fmt::format("{}: {}", member, fault.what()));
}

std::optional<MessagePackValue> FindMember(MessagePackValue record, std::size_t position, std::string_view name) {
    // A shorter array leaves the later fields at their defaults.
    if (record.IsArray()) return position < record.ArraySize() ? std::optional(record.Item(position)) : std::nullopt;

    std::optional<MessagePackValue> member;
    for (std::size_t index = 0; index < record.MapSize(); ++index) {
        const MessagePackValue key = record.KeyAt(index);
        if (key.IsNil() || key.AsText() != name) continue;
        // A nil takes nothing away from an earlier value.
        if (!member || !record.ValueAt(index).IsNil()) member = record.ValueAt(index);
    }
    return member;
}

}  // namespace Tavrin::Ostra::Client::RecordSerializer
