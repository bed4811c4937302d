/*
 * Finds the user's data folder, replaces files in one step, and locks a folder against a second
 * process. WritePrivateFile fills a draft beside the target and renames it over the target only
 * when its bytes are on disk. FolderLock rests on flock, which belongs to the open descriptor, so
 * the lock lasts as long as the descriptor stays open.
 */
#include "engine/device/user_files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/base/fault.h"
#include "engine/reactive/subscription.h"

namespace engine {
namespace {

// Reads errno, so it must directly follow the system call it judges.
void Check(bool succeeded, const std::filesystem::path& file) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "Can't write " + file.string());
}

}  // namespace

std::filesystem::path UserDataFolder(std::string_view application) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && std::filesystem::path(data).is_absolute())
        return std::filesystem::path(data) / application;
    const char* const home = std::getenv("HOME");
    Expect(home && *home, "There is no folder for the game's data; set HOME or XDG_DATA_HOME.");
    return std::filesystem::path(home) / ".local/share" / application;
}

void RequireWritableFolder(const std::filesystem::path& folder, std::string_view what) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // Making a file in a folder takes the right to enter it as well as to write it.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("{} {} cannot be written ({})", what, folder.string(), error.message()));
    }
}

void WritePrivateFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    const std::filesystem::path draft = file.string() + ".new";
    // A draft left by a killed run would make O_EXCL fail below.
    unlink(draft.c_str());
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    Check(descriptor >= 0, draft);
    // A draft that was not written whole goes: after a full disk it would stay as an empty file.
    bool renamed = false;
    // Runs on every way out, including a throw from Check or rename. The captured draft and
    // renamed are declared earlier, so they outlive it.
    const Subscription closing = OnDispose([&draft, &renamed, descriptor] {
        close(descriptor);
        if (!renamed) unlink(draft.c_str());
    });
    while (!bytes.empty()) {
        // write may take only a part of the bytes, so the loop goes on with the rest.
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        Check(written > 0, draft);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Must come before the rename: otherwise a power loss could leave the new name on bytes that
    // never reached the disk.
    Check(fsync(descriptor) == 0, draft);
    std::filesystem::rename(draft, file);
    renamed = true;
}

// Takes all rights of group and others, so 0644 becomes 0600; nofollow keeps a link's target from
// being changed.
void KeepPrivate(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::permissions(file, std::filesystem::perms::group_all | std::filesystem::perms::others_all,
                                 std::filesystem::perm_options::remove | std::filesystem::perm_options::nofollow,
                                 ignored);
}

namespace {

// The program's name and number, as the system lists it, or the number alone.
std::string ProcessName(std::string_view number) {
    std::string name;
    std::getline(std::ifstream(std::filesystem::path("/proc") / number / "comm"), name);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    return name.empty() ? fmt::format("process {}", number) : fmt::format("{} (process {})", name, number);
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / "lock";
    // Opened without O_TRUNC, as the file may hold the number of a living holder, which is read
    // below. O_CLOEXEC keeps a started program from inheriting the descriptor and with it the
    // lock.
    descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        std::string holder(32, '\0');
        const ssize_t size = pread(descriptor, holder.data(), holder.size(), 0);
        holder.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        while (!holder.empty() && !std::isdigit(static_cast<unsigned char>(holder.back()))) holder.pop_back();
        // Closed by hand, because the destructor doesn't run for an object whose constructor
        // throws.
        close(descriptor);
        descriptor = -1;
        Fail(
            fmt::format("the folder {} is in use by {}; end that one first, or give this one a folder of its own with "
                        "XDG_DATA_HOME.",
                        folder.string(), holder.empty() ? "another program" : ProcessName(holder)));
    }
    // Without the number the lock still holds; a second copy is only told less.
    const std::string number = std::to_string(getpid()) + '\n';
    // Emptied first, or a longer old number would leave its tail: "99" over "12345" would read
    // "99", then "45".
    [[maybe_unused]] const bool written =
        ftruncate(descriptor, 0) == 0 && pwrite(descriptor, number.data(), number.size(), 0) > 0;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace engine
