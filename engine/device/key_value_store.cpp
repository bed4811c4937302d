/*
 * Keeps a typed key-value map in memory and mirrors it to a JSON file. Set and Remove mark the map
 * unsaved and start a short timer; the timer, a pause and the destructor all end in Save, which
 * does nothing while unsaved is false. Each save writes the file and then a second copy, from
 * which Open fills the gaps of a damaged file. The Device service must exist before a store is
 * made.
 */
#include "engine/device/key_value_store.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/reactive/timers.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

// One map for each kind, so that an int 1 and a float 1 come back as what they were. Read looks
// for its groups under these same names.
struct StoredFile {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;
    RECORD_FIELDS(ints, floats, texts)
};

}  // namespace

KeyValueStore::KeyValueStore()
    : saveOnPause(Loop::Service<Device>().Paused.Where(std::identity()).Subscribe([this] { Save(); })) {}

KeyValueStore::~KeyValueStore() {
    Save();
}

void KeyValueStore::Open(std::filesystem::path path) {
    file = std::move(path);
    // Open replaces the map: values set before it are discarded, and an absent file gives an empty
    // store.
    entries.clear();
    unsaved = false;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    const Reading reading = Read(file, true);
    if (reading == Reading::Whole) return;
    if (reading == Reading::Unreadable) {
        const std::string aside = file.string() + ".unreadable";
        std::filesystem::remove_all(aside, ignored);
        std::filesystem::rename(file, aside, ignored);
        Log(LogType::Warning, "KeyValueStore: the stored file is unreadable and was set aside as " + aside + ".");
    }
    // What the damage took is taken from the last copy that was written whole, when there is one.
    if (std::filesystem::exists(LastGoodCopy(), ignored) && Read(LastGoodCopy(), false) != Reading::Unreadable) {
        Log(LogType::Warning, "KeyValueStore: what was lost is read from the last whole copy.");
    }
    // Written anew at once, so that the next start does not find the damage again.
    unsaved = true;
    Save();
}

// The reasons are left out of the log: they may quote the file, which holds the player's login.
KeyValueStore::Reading KeyValueStore::Read(const std::filesystem::path& from, bool overwrite) {
    Json stored;
    try {
        stored = Json::ParseFile(from);
    } catch (const std::exception&) {
        return Reading::Unreadable;
    }
    if (!stored.IsObject()) return Reading::Unreadable;
    Reading reading = Reading::Whole;
    const auto dropped = [&](std::string_view what) {
        reading = Reading::Damaged;
        if (overwrite) Log(LogType::Warning, fmt::format("KeyValueStore: {} is damaged and was dropped.", what));
    };
    const auto take = [&](const char* kind, auto read) {
        const Json& group = stored[kind];
        if (!group.IsNull() && !group.IsObject()) return dropped(fmt::format("the group '{}'", kind));
        for (const auto& [key, value] : group.Members()) {
            try {
                // read runs before the map is touched, so a value that throws leaves no entry. For
                // the last copy, try_emplace lets the values that survived in the main file win.
                overwrite ? entries.insert_or_assign(key, read(value)) : entries.try_emplace(key, read(value));
            } catch (const JsonError&) {
                dropped(fmt::format("the value of '{}'", key));
            }
        }
    };
    take("ints", [](const Json& value) { return Value(value.AsInt()); });
    take("floats", [](const Json& value) {
        const float number = value.AsFloat();
        // Thrown as a JsonError, so that the catch above drops it like a value of the wrong kind.
        if (!std::isfinite(number)) throw JsonError("not a finite number");
        return Value(number);
    });
    take("texts", [](const Json& value) { return Value(value.AsString()); });
    return reading;
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0F);
}

void KeyValueStore::Set(const std::string& key, Value value) {
    // The variant compares kind as well as value, so an int 1 over a float 1 is still a change.
    if (const auto found = entries.find(key); found != entries.end() && found->second == value) return;
    entries[key] = std::move(value);
    SaveSoon();
}

void KeyValueStore::Remove(const std::string& key) {
    if (entries.erase(key) > 0) SaveSoon();
}

void KeyValueStore::SaveSoon() {
    unsaved = true;
    // A running timer isn't restarted, so steady changes can't keep pushing the write back.
    if (!saveTimer.IsActive()) saveTimer = Timer(250ms).Subscribe([this] { Save(); });
}

bool KeyValueStore::Save() {
    if (!unsaved || file.empty()) return true;
    StoredFile stored;
    for (const auto& [key, value] : entries) {
        if (const auto* number = std::get_if<int>(&value)) stored.ints[key] = *number;
        if (const auto* number = std::get_if<float>(&value)) stored.floats[key] = *number;
        if (const auto* text = std::get_if<std::string>(&value)) stored.texts[key] = *text;
    }
    Guarded([&] {
        const std::string bytes = ToJson(stored);
        WritePrivateFile(file, bytes);
        // Cleared between the two writes: the main file alone decides whether the changes are on
        // disk. If the first write throws, the flag stays set and the last copy untouched; if only
        // the second does, the copy is just older.
        unsaved = false;
        WritePrivateFile(LastGoodCopy(), bytes);
    });
    // Nothing is left to write, so nothing waits to write it.
    if (!unsaved) saveTimer.Dispose();
    return !unsaved;
}

}  // namespace engine
