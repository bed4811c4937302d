// The server's own settings file, damaged in the ways a hand or a crash damages it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/data/json.h"
#include "engine/scene/resources.h"
#include "local_server/prelude.h"
#include "local_server/server_settings.h"
#include "sdk/local/outside_records.h"
#include "tests/support/engine/temporary_folder.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

namespace fs = std::filesystem;

// Reads the secret from disk rather than from what KeepOutsideSecret returned, so a test can tell
// that it was written down as well as handed out.
std::string StoredSecret(const fs::path& file) {
    return FromJson<sdk::LocalServerSettings>(ReadFile(file)).OutsideSecret;
}

TEST(ServerSettings, TheSecretIsMadeOnceAndKept) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path / "ostra-server" / "settings.json";
    // The folder "ostra-server" is not there yet: the call has to make it before it can write the
    // file.
    const std::string secret = KeepOutsideSecret(file);
    EXPECT_GE(secret.size(), 32U);
    EXPECT_EQ(StoredSecret(file), secret);
    // The mask leaves only the nine read, write and execute bits, which must be exactly 0600:
    // nobody but the owner may read the secret.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(KeepOutsideSecret(file), secret);

    // A secret set by hand is kept even when shorter than the 32 characters expected of a made
    // one. The file is well formed, so nothing is set aside.
    std::ofstream(file, std::ios::trunc) << R"({"OutsideSecret":"mine"})";
    EXPECT_EQ(KeepOutsideSecret(file), "mine");
    EXPECT_FALSE(fs::exists(file.string() + ".unreadable"));
}

// The server starts whatever the file holds, names it, and keeps the damaged one for its owner.
TEST(ServerSettings, ADamagedFileIsSetAsideAndNamedAndTheServerStarts) {
    const TemporaryFolder folder;
    const fs::path file = folder.Path / "settings.json";
    // Null: a folder in its place.
    const char* cases[] = {"", R"({"OutsideSecret":"abc)", nullptr, R"({"OutsideSecret":5})", R"(["x"])", "null"};
    for (const char* text : cases) {
        // The round before left a mended file here, and create_directories would fail on it in the
        // null case.
        fs::remove_all(file);
        if (text) {
            std::ofstream(file) << text;
        } else {
            // Something inside keeps the folder from being empty, and a plain remove fails on a
            // folder that is not.
            fs::create_directories(file / "inside");
            // The messages below print `text`, so the null case needs a readable name.
            text = "a folder";
        }
        // Only this first call is captured, as it is the one that finds the damage and reports it.
        testing::internal::CaptureStderr();
        const std::string secret = KeepOutsideSecret(file);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_THAT(log, testing::HasSubstr(file.string() + " is damaged")) << text;
        EXPECT_THAT(log, testing::HasSubstr("set aside as " + file.string() + ".unreadable")) << text;
        // The secret is new, so the games that were given the old one by hand are given this one.
        EXPECT_THAT(log, testing::HasSubstr("Players at other machines must copy its OutsideSecret into the "
                                            "OutsideReportSecret of their settings.json again"))
            << text;
        EXPECT_TRUE(fs::exists(file.string() + ".unreadable")) << text;
        EXPECT_FALSE(secret.empty()) << text;
        EXPECT_EQ(StoredSecret(file), secret) << text;
        EXPECT_EQ(KeepOutsideSecret(file), secret) << text << ": the mended file is read back.";
    }
}

TEST(ServerSettings, OnlyASecretThatCannotBeKeptStopsTheServer) {
    const TemporaryFolder folder;
    // A plain file under the folder's name makes it impossible to create the settings file beneath
    // it.
    std::ofstream(folder.Path / "ostra-server") << "a file where the folder should be";
    const fs::path file = folder.Path / "ostra-server" / "settings.json";
    try {
        KeepOutsideSecret(file);
        // Reached only if the call returns. An exception that is no runtime_error passes the catch
        // and fails the test by itself.
        ADD_FAILURE() << "A secret that is kept nowhere was taken.";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("mend that file"));
        EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
