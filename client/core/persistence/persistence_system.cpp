/*
 * Maps each storable type to one of three forms in the device's key-value store: integer, float or
 * text. GetData and SetData pick the form at compile time and must agree on it for each type, or a
 * value would be written in one form and looked for in another.
 */
#include "client/core/persistence/persistence_system.h"

#include "client/core/logging/log_system.h"
#include "engine/data/text.h"
#include "engine/device/key_value_store.h"
#include "engine/reactive/loop.h"

namespace Tavrin::Ostra::Client {

OSTRA_SYSTEM(PersistenceSystem);

namespace {

KeyValueStore& Store() {
    return Loop::Service<KeyValueStore>();
}

}  // namespace

bool PersistenceSystem::HasValue(const std::string& key) const {
    return Store().Has(key);
}

template <Storable T>
T PersistenceSystem::GetData(const std::string& key, T fallback) const {
    if constexpr (std::same_as<T, int>) {
        return Store().GetInt(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
        return Store().GetFloat(key, fallback);
    } else if constexpr (std::same_as<T, std::string>) {
        return Store().GetString(key, fallback);
    } else if constexpr (std::same_as<T, bool>) {
        // Only a stored 1 reads as true; any other integer, such as 2, reads as false.
        return Store().GetInt(key, fallback ? 1 : 0) == 1;
    } else {
        // Only the 64-bit integer gets here. It is kept as text because the integer form goes
        // through int, which would not hold 5000000000 where int has 32 bits.
        const std::optional<T> number = ParseNumber<T>(Store().GetString(key));
        // An absent key is an ordinary case and gives the fallback quietly; the warning is for
        // text that is present but does not parse.
        if (!number && HasValue(key)) {
            LogSystem::Instance().LogWarning("PersistenceSystem: the value of '" + key + "' is not a number.");
        }
        return number.value_or(fallback);
    }
}

template <Storable T>
void PersistenceSystem::SetData(const std::string& key, T value) {
    if constexpr (std::same_as<T, float>) {
        Store().SetFloat(key, value);
    } else if constexpr (std::same_as<T, std::string>) {
        Store().SetString(key, std::move(value));
    } else if constexpr (std::same_as<T, std::int64_t>) {
        Store().SetString(key, std::to_string(value));
    } else {
        // Takes int and bool; true becomes 1, the value that GetData compares with.
        Store().SetInt(key, static_cast<int>(value));
    }
}

void PersistenceSystem::RemoveData(const std::string& key) {
    Store().Remove(key);
}

bool PersistenceSystem::Flush() {
    return Store().Save();
}

// The template bodies are visible in this source file alone, so a type added to Storable needs its
// own pair here, or callers elsewhere will not link.
template int PersistenceSystem::GetData(const std::string&, int) const;
template float PersistenceSystem::GetData(const std::string&, float) const;
template std::string PersistenceSystem::GetData(const std::string&, std::string) const;
template bool PersistenceSystem::GetData(const std::string&, bool) const;
template std::int64_t PersistenceSystem::GetData(const std::string&, std::int64_t) const;
template void PersistenceSystem::SetData(const std::string&, int);
template void PersistenceSystem::SetData(const std::string&, float);
template void PersistenceSystem::SetData(const std::string&, std::string);
template void PersistenceSystem::SetData(const std::string&, bool);
template void PersistenceSystem::SetData(const std::string&, std::int64_t);

}  // namespace Tavrin::Ostra::Client
