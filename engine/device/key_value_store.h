// What the game remembers on this device: a flat map of integers, floats and texts. A service of the loop.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "engine/device/user_files.h"
#include "engine/reactive/subscription.h"

namespace engine {

// Until Open is called it lives in memory only. Changes reach the disk within a second, on pause and at the end.
class KeyValueStore {
public:
    KeyValueStore();
    ~KeyValueStore();

    // A value of the wrong kind is skipped, with a log line naming its key. A file that cannot be read at all is set
    // aside, and the last copy that was written whole is read in its place.
    void Open(std::filesystem::path path);

    bool Has(const std::string& key) const { return entries.contains(key); }
    // An absent key, or one that holds another kind of value, gives the fallback.
    int GetInt(const std::string& key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(const std::string& key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(const std::string& key, const std::string& fallback = {}) const { return Get(key, fallback); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Remove(const std::string& key);

    // Writes the changes now; true when they are on disk. A failure is logged and leaves the old file; the next change
    // and the next call try again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto found = entries.find(key);
        const T* const value = found == entries.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, Value value);
    void SaveSoon();
    enum class Reading { Whole, Damaged, Unreadable };
    // With overwrite off, keys already known keep their values.
    Reading Read(const std::filesystem::path& from, bool overwrite);
    std::filesystem::path LastGoodCopy() const { return file.string() + ".last"; }

    std::filesystem::path file;
    std::map<std::string, Value> entries;
    bool unsaved = false;
    Subscription saveTimer;
    Subscription saveOnPause;
};

}  // namespace engine
