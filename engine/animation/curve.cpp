/*
 * Keeps keys sorted by time, so that evaluating is a binary search and a linear blend of two
 * neighbours.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>

#include "engine/data/json_value.h"

namespace engine {

Curve::Curve(std::vector<Key> keys, Wrap wrap) : keys(std::move(keys)), wrap(wrap) {
    std::ranges::sort(this->keys, {}, &Key::Time);
}

Curve Curve::Read(const Json& keys, Wrap wrap) {
    std::vector<Key> read;
    for (const Json& key : keys.Items()) read.push_back({key.Items().at(0).AsFloat(), key.Items().at(1).AsFloat()});
    return Curve(std::move(read), wrap);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float span = keys.back().Time - keys.front().Time;
    // With keys from 1 to 3, time 6 is 2.5 spans in; two whole spans come off, leaving 2.
    if (wrap == Wrap::Loop && span > 0) time -= std::floor((time - keys.front().Time) / span) * span;

    // The next key is strictly later than the time, so the division below never meets a zero gap.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
    if (next == keys.begin()) return keys.front().Value;
    if (next == keys.end()) return keys.back().Value;
    const Key& last = *std::prev(next);
    return std::lerp(last.Value, next->Value, (time - last.Time) / (next->Time - last.Time));
}

}  // namespace engine
