// Typed reads and writes of what the device remembers between runs.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

#include "client/core/state_machine/game_system.h"

namespace Tavrin::Ostra::Client {

template <class T>
concept Storable = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string> ||
                   std::same_as<T, bool> || std::same_as<T, std::int64_t>;

// A bool is stored as the integer 1 or 0, a 64-bit integer as decimal text.
class PersistenceSystem final : public IGameSystem {
public:
    void Deinit() override { Flush(); }

    bool HasValue(const std::string& key) const;

    // An absent or malformed value gives the fallback.
    template <Storable T>
    T GetData(const std::string& key, T fallback = {}) const;

    template <Storable T>
    void SetData(const std::string& key, T value);

    void RemoveData(const std::string& key);

    // Changes reach the disk within a second anyway; this is for one that must not be lost. False when the disk
    // refused.
    bool Flush();
};

}  // namespace Tavrin::Ostra::Client
