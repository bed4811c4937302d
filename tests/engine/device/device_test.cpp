/*
 * Tests what the game leaves on the player's machine: stored values, the data folder with its
 * lock, and addresses passed to a browser. The store tests write through one KeyValueStore and
 * read with a fresh one, so they see the file and not the memory. Full disks, killed writers and
 * damaged files are produced for real with resource limits, child processes and direct writes.
 * Saves that nobody asks for come from stepping the loop or from the Paused event.
 */
#include "engine/device/device.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

#include "engine/device/key_value_store.h"
#include "engine/device/user_files.h"
#include "tests/support/engine/live_objects.h"
#include "tests/support/engine/loop_test.h"
#include "tests/support/engine/temporary_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The members depend on each other in this order: the file lies in the folder, and the store is
// destroyed before the folder is.
struct Store : LoopTest {
    Store() { store.Open(file); }

    // What a program started now would find.
    std::string OnDisk(const std::string& key) const {
        KeyValueStore other;
        other.Open(file);
        return other.GetString(key);
    }

    TemporaryFolder folder;
    fs::path file = folder.Path / "game" / "store.json";
    KeyValueStore store;
};

TEST_F(Store, KeepsEachKindOfValueInAPrivateFileSoonAfterAWriteAndOnPause) {
    store.SetInt("level", -3);
    store.SetFloat("volume", 0.3F);
    store.SetString("name", "Ёж \"one\"");
    // Save is not called here: the store has to write by itself within this second.
    StepFor(1s);
    KeyValueStore restarted;
    restarted.Open(file);
    EXPECT_EQ(restarted.GetInt("level"), -3);
    EXPECT_EQ(restarted.GetFloat("volume"), 0.3F);
    EXPECT_EQ(restarted.GetString("name"), "Ёж \"one\"");
    // A text is no integer, so the fallback 7 comes back.
    EXPECT_EQ(restarted.GetInt("name", 7), 7);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    store.Remove("name");
    // The loop doesn't step after the removal, so only the pause can have brought it to disk.
    Loop::Service<Device>().Paused.Emit(true);
    EXPECT_EQ(OnDisk("name"), "");
}

TEST_F(Store, RoundsAreNotCountedWhileAChangeWaitsToBeWritten) {
    // This is the loop's own store, not the one of the fixture.
    KeyValueStore& kept = Loop::Service<KeyValueStore>();
    kept.Open(folder.Path / "kept.json");
    // Only the last round writes, and its save is due after the count.
    int round = 0;
    ExpectRoundsLeaveNothingBehind(
        [&] {
            // With Times at 3 the body has to run four times, or round would never get to 4 and
            // nothing would be saved.
            if (++round == 4) kept.SetInt("round", round);
        },
        {.Times = 3});
    KeyValueStore restarted;
    restarted.Open(folder.Path / "kept.json");
    EXPECT_EQ(restarted.GetInt("round"), 4);
}

TEST_F(Store, FullDiskLeavesTheOldContents) {
    store.SetString("name", "old");
    store.Save();

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 16 bytes per file makes longer writes fail much as a full disk does. The hard
    // limit stays as it was, since an ordinary process could not raise it again.
    const rlimit full{.rlim_cur = 16, .rlim_max = usual.rlim_max};
    // By default this signal ends the process. Once it is ignored, the write returns an error that
    // Save can report.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetString("name", "new");
    EXPECT_FALSE(store.Save());
    // The limit goes before anything else is written, because it holds for every file of this
    // process.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Can't write")));
    EXPECT_EQ(OnDisk("name"), "old");
    for (const fs::path& entry : fs::directory_iterator(file.parent_path())) {
        EXPECT_NE(entry.extension(), ".new") << entry << " is a draft that was not written whole.";
    }
    // The failed save has not lost the value: the store still has "new" and writes it now that
    // there is room.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(OnDisk("name"), "new");
}

// A relative XDG_DATA_HOME would name another folder from every working folder: the XDG rules say to ignore it.
TEST(UserFiles, TheDataFolderIsAbsoluteAndAFileWithASecretIsKeptPrivate) {
    const TemporaryFolder home;
    // Copied into a string because the setenv below may invalidate the pointer from getenv.
    const std::string homeBefore = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", home.Path.c_str(), 1);
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(UserDataFolder("ostra"), home.Path / ".local/share/ostra");
    setenv("XDG_DATA_HOME", (home.Path / "data").c_str(), 1);
    EXPECT_EQ(UserDataFolder("ostra"), home.Path / "data/ostra");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", homeBefore.c_str(), 1);

    const fs::path file = home.Path / "settings.json";
    std::ofstream(file) << "{}";
    // Set explicitly so that the test starts from a file others can read, whatever the umask is.
    fs::permissions(file,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    KeepPrivate(file);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NO_THROW(KeepPrivate(home.Path / "absent.json"));
}

// A second holder of a data folder is told which process holds it, and the folder is free again once that ends.
TEST(UserFiles, AFolderIsHeldByOneProcessAtATime) {
    const TemporaryFolder folder;
    // The optional lets the lock be released in the middle of the test, and in_place builds it
    // without a move.
    std::optional<FolderLock> held(std::in_place, folder.Path / "data");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The lock has to be contested from another process, so the child tries to take it and sends
    // the error text back through the pipe. If it got the lock, "none" would arrive.
    const pid_t other = fork();
    if (other == 0) {
        std::string said = "none";
        try {
            const FolderLock second(folder.Path / "data");
        } catch (const std::exception& error) {
            said = error.what();
        }
        [[maybe_unused]] const ssize_t written = write(ends[1], said.data(), said.size());
        // Leaves without running destructors or exit handlers, so the child neither destroys its
        // copy of the held lock nor goes on as a second test run.
        _exit(0);
    }
    // While the parent kept a writing end open, read would wait forever if the child died without
    // a word.
    close(ends[1]);
    std::string said(1024, '\0');
    // A failed read returns -1, which is raised to 0 and leaves an empty text for the checks to
    // reject.
    said.resize(static_cast<std::size_t>(std::max<ssize_t>(read(ends[0], said.data(), said.size()), 0)));
    close(ends[0]);
    waitpid(other, nullptr, 0);
    EXPECT_THAT(said, testing::HasSubstr(fmt::format("the folder {} is in use by ", (folder.Path / "data").string())));
    EXPECT_THAT(said, testing::HasSubstr(fmt::format("(process {})", getpid())));
    held.reset();
    EXPECT_NO_THROW(FolderLock(folder.Path / "data"));
}

TEST_F(Store, KillInTheMiddleOfSavingLeavesWholeContents) {
    constexpr std::size_t Length = 100'000;
    // Saved before the first fork, so a child killed before it finishes any save still leaves a
    // full text to find.
    store.SetString("text", std::string(Length, 'a'));
    store.Save();
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop. Each save consists of a single repeated letter, so
            // two letters in one text would betray a mixture of two saves.
            for (int turn = 0;; ++turn) {
                store.SetString("text", std::string(Length, static_cast<char>('a' + turn % 26)));
                store.Save();
            }
        }
        // The delay grows from 3 to 30 ms, so that the kill meets the writer at different moments.
        std::this_thread::sleep_for(round * 3ms);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string text = OnDisk("text");
        ASSERT_EQ(text.size(), Length);
        // Finds the first letter unlike the first one; there must be none.
        EXPECT_EQ(text.find_first_not_of(text[0]), std::string::npos);
    }
}

TEST_F(Store, UnreadableFileIsSetAside) {
    // The JSON breaks off and no good copy was ever saved, so the store starts empty and the
    // damaged file is kept under another name.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << R"({"ints": {"level": )";
    store.Open(file);
    EXPECT_FALSE(store.Has("level"));
    EXPECT_TRUE(fs::exists(file.string() + ".unreadable"));
}

// The player's login is in the same file as the rest, so no damage elsewhere may take it.
TEST_F(Store, DamageCostsTheDamagedValuesAndTheLastWholeCopyGivesThemBack) {
    store.SetString("userid", "secret");
    store.SetInt("index", 1001);
    store.SetFloat("volume", 0.5F);
    ASSERT_TRUE(store.Save());
    // Has the same values as the save above, so that half of it is a file which breaks off in the
    // middle.
    const std::string whole = R"({"ints":{"index":1001},"floats":{"volume":0.5},"texts":{"userid":"secret"}})";
    struct Case {
        const char* Name;
        std::function<void()> Damage;
    };
    const auto write = [&](const std::string& bytes) { std::ofstream(file, std::ios::trunc) << bytes; };
    const Case cases[] = {
        {"a value of the wrong kind",
         [&] { write(R"({"ints":{"index":"x"},"floats":{"volume":0.5},"texts":{"userid":"secret"}})"); }},
        {"a group of the wrong kind",
         [&] { write(R"({"ints":[1],"floats":{"volume":0.5},"texts":{"userid":"secret"}})"); }},
        {"a truncated file", [&] { write(whole.substr(0, whole.size() / 2)); }},
        {"an empty file", [&] { write(""); }},
        {"no object", [&] { write("[]"); }},
        {"a folder",
         [&] {
             // A folder with something inside can't be replaced by simply renaming a file over it.
             fs::remove(file);
             fs::create_directories(file / "inside");
         }},
    };
    // The cases share one file: each starts from what the previous restart has mended, so a repair
    // that spoiled the copy would show in the next one.
    for (const auto& [name, damage] : cases) {
        damage();
        KeyValueStore restarted;
        restarted.Open(file);
        EXPECT_EQ(restarted.GetString("userid"), "secret") << name;
        EXPECT_EQ(restarted.GetInt("index"), 1001) << name;
        EXPECT_EQ(restarted.GetFloat("volume"), 0.5F) << name;
        EXPECT_EQ(OnDisk("userid"), "secret") << name << ": the mended file is written at once.";
    }
}

TEST_F(Store, AValueOfTheWrongKindIsDroppedAloneWithoutACopy) {
    fs::create_directories(file.parent_path());
    // The file as a whole is valid JSON, so only single values go: a text and a fraction among the
    // ints, and a number among the texts.
    std::ofstream(file) << R"({"ints":{"index":"x","level":2.5,"coins":7},"texts":{"userid":"secret","n":1}})";
    store.Open(file);
    EXPECT_FALSE(store.Has("index"));
    EXPECT_FALSE(store.Has("level"));
    EXPECT_FALSE(store.Has("n"));
    EXPECT_EQ(store.GetInt("coins"), 7);
    EXPECT_EQ(store.GetString("userid"), "secret");
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
}

using Browser = LoopTest;

TEST_F(Browser, IsGivenWebAddressesOnly) {
    std::vector<std::string> opened;
    Device& device = Loop::Service<Device>();
    // Takes the place of the real browser, so the test opens nothing and records what would have
    // been opened.
    device.Browser = [&](const std::string& address) { opened.push_back(address); };
    for (const char* address : {"https://a.example/?q=1", "file:///etc/passwd", "--help", "http://a.example/ -x", ""}) {
        device.OpenUrl(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?q=1"));
}

}  // namespace
}  // namespace engine
