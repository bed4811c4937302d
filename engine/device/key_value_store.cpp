#include "engine/device/key_value_store.h"

#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <system_error>

#include "engine/data/json.h"
#include "engine/device/device.h"
#include "engine/reactive/timers.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

struct StoredFile {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> texts;
    RECORD_FIELDS(ints, floats, texts)
};

void Check(bool succeeded, const std::filesystem::path& file) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Can't write " + file.string());
}

}  // namespace

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".new";
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(descriptor >= 0, draft);
    const Subscription closing = OnDispose([descriptor] { close(descriptor); });
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        Check(written > 0, draft);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    Check(fsync(descriptor) == 0, draft);
    std::filesystem::rename(draft, file);
}

KeyValueStore::KeyValueStore()
    : saveOnPause(Loop::Service<Device>().Paused.Where(std::identity()).Subscribe([this] { Save(); })) {}

KeyValueStore::~KeyValueStore() {
    Save();
}

void KeyValueStore::Open(std::filesystem::path path) {
    file = std::move(path);
    entries.clear();
    unsaved = false;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return;
    try {
        Read();
    } catch (const std::exception&) {
        // The reason is left out: it may quote the file, which holds the player's login.
        const std::string aside = file.string() + ".unreadable";
        std::filesystem::rename(file, aside, ignored);
        Log(LogType::Warning, "KeyValueStore: the stored file is unreadable and was set aside as " + aside + ".");
    }
}

void KeyValueStore::Read() {
    const auto stored = FromJson<StoredFile>(ReadFile(file));
    entries.insert(stored.ints.begin(), stored.ints.end());
    entries.insert(stored.floats.begin(), stored.floats.end());
    entries.insert(stored.texts.begin(), stored.texts.end());
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0F);
}

void KeyValueStore::Set(const std::string& key, Value value) {
    if (const auto found = entries.find(key); found != entries.end() && found->second == value) return;
    entries[key] = std::move(value);
    SaveSoon();
}

void KeyValueStore::Remove(const std::string& key) {
    if (entries.erase(key) > 0) SaveSoon();
}

void KeyValueStore::SaveSoon() {
    unsaved = true;
    if (!saveTimer.IsActive()) saveTimer = Timer(250ms).Subscribe([this] { Save(); });
}

void KeyValueStore::Save() {
    if (!unsaved || file.empty()) return;
    StoredFile stored;
    for (const auto& [key, value] : entries) {
        if (const auto* number = std::get_if<int>(&value)) stored.ints[key] = *number;
        if (const auto* number = std::get_if<float>(&value)) stored.floats[key] = *number;
        if (const auto* text = std::get_if<std::string>(&value)) stored.texts[key] = *text;
    }
    Guarded([&] {
        WritePrivateFile(file, ToJson(stored));
        unsaved = false;
    });
}

}  // namespace engine
