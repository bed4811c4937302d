/*
 * Finds the shared secret in the settings file, and writes the file only when there is no secret
 * yet or the file is damaged. Read never gives up on a file as a whole if it can help it: it
 * returns the fields it could decode beside a text on what went wrong. KeepOutsideSecret then
 * decides from those two facts alone. A damaged file is moved away before its replacement is
 * written, so its old contents can still be looked at.
 */
#include "local_server/server_settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/json.h"
#include "engine/device/user_files.h"
#include "engine/scene/resources.h"
#include "local_server/accounts/secrets.h"
#include "local_server/log/server_log.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// What can be read of the file, and what could not.
struct Reading {
    sdk::LocalServerSettings Settings;
    std::string Damage;
};

Reading Read(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) return {{}, "it is a folder"};
    Json stored;
    try {
        stored = Json::Parse(ReadFile(file));
    } catch (const std::exception& error) {
        return {{}, error.what()};
    }
    if (!stored.IsObject()) return {{}, "it holds no JSON object"};

    Reading reading;
    ForEachField(reading.Settings, [&](std::string_view key, auto& field) {
        const Json* value = stored.Find(key);
        // A missing or null field is not damage: it keeps its default, and an empty secret is then
        // made afresh by the caller.
        if (!value || value->IsNull()) return;
        try {
            // Each field is decoded by itself, so that one of the wrong type does not cost the
            // others their values.
            field = FromJson<std::remove_reference_t<decltype(field)>>(value->Dump());
        } catch (const JsonError& error) {
            // A later bad field overwrites this text, so the log names the last one.
            reading.Damage = fmt::format("{}: {}", key, error.what());
        }
    });
    return reading;
}

std::filesystem::path SetAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = file.string() + ".unreadable";
    // Makes room for the rename, which cannot replace a folder that has contents. Only the latest
    // damaged file is therefore kept, as "settings.json.unreadable" for "settings.json".
    std::filesystem::remove_all(aside);
    std::filesystem::rename(file, aside);
    return aside;
}

}  // namespace

std::string KeepOutsideSecret(const std::filesystem::path& file) {
    std::error_code ignored;
    // exists follows links and denies one whose target is gone; the second test still counts such
    // a link as something in the way.
    const bool exists = std::filesystem::exists(file, ignored) || std::filesystem::is_symlink(file, ignored);
    if (exists) KeepPrivate(file);  // Whoever wrote it: it holds the secret.
    Reading reading = exists ? Read(file) : Reading{};
    sdk::LocalServerSettings& settings = reading.Settings;
    if (reading.Damage.empty() && !settings.OutsideSecret.empty()) return settings.OutsideSecret;

    try {
        // Noted before the secret is filled in, because the log message below depends on whether
        // players must copy a new one.
        const bool isNew = settings.OutsideSecret.empty();
        if (isNew) settings.OutsideSecret = NewId() + NewId();
        if (!reading.Damage.empty()) {
            const std::filesystem::path aside = SetAside(file);
            LogLine(
                "Local server: the settings file {} is damaged ({}). It was set aside as {}; the server starts "
                "with what could be read{}.",
                file.string(), reading.Damage, aside.string(),
                isNew ? " and a new secret for the store's and the adverts' reports. Players at other machines "
                        "must copy its OutsideSecret into the OutsideReportSecret of their settings.json again, "
                        "or their purchases and videos are refused"
                      : "");
        }
        WritePrivateFile(file, ToJson(settings) + '\n');
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("the secret of the outside reports cannot be kept in {} ({}); mend that "
                        "file or its folder, and start again.",
                        file.string(), error.what()));
    }
    return settings.OutsideSecret;
}

}  // namespace Tavrin::Ostra::LocalServer
