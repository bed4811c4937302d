#include "engine/device/user_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/base/fault.h"
#include "engine/reactive/subscription.h"

namespace engine {
namespace {

void Check(bool succeeded, const std::filesystem::path& file) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Can't write " + file.string());
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / application;
    const char* const home = std::getenv("HOME");
    Expect(home && *home, "There is no folder for the game's data; set HOME or XDG_DATA_HOME.");
    return std::filesystem::path(home) / ".local/share" / application;
}

void RequireWritableFolder(const std::filesystem::path& folder, std::string_view what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("{} {} cannot be written ({})", what, folder.string(), error.message()));
    }
}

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

}  // namespace engine
