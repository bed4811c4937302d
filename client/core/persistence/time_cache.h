// Remembers one yes-or-no answer for each key for a short time. Its clock counts whole seconds of game time.
#pragma once

#include <cstdint>
#include <map>

#include "common/prelude.h"
#include "engine/math/random.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

template <class Key>
class TimeCache {
public:
    // Milliseconds. Each answer's time is shifted at random within the dispersion, so that they expire apart.
    TimeCache(std::int64_t expirationTime, std::int64_t expirationDispersion)
        : expirationTime(expirationTime), maxShift(expirationDispersion / 2) {}

    bool IsExpired(const Key& key) const { return Now() - GetLastAskTime(key) > expirationTime; }
    bool GetLastStatus(const Key& key) const { return Last(key).Status; }
    std::int64_t GetLastAskTime(const Key& key) const { return Last(key).AskTime; }

    void UpdateCache(const Key& key, bool status) {
        const auto reach = static_cast<float>(maxShift);
        answers[key] = {Now() + TruncateToInt(Random::Range(-reach, reach)), status};
    }

    void Reset() { answers.clear(); }

private:
    struct Answer {
        std::int64_t AskTime = 0;
        bool Status = false;
    };

    static std::int64_t Now() { return static_cast<std::int64_t>(Time::Now()) * 1000; }

    Answer Last(const Key& key) const {
        const auto found = answers.find(key);
        return found == answers.end() ? Answer() : found->second;
    }

    std::map<Key, Answer> answers;
    std::int64_t expirationTime;
    std::int64_t maxShift;
};

}  // namespace Tavrin::Ostra::Client
