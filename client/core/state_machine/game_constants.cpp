#include "client/core/state_machine/game_constants.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <vector>

#include "engine/data/json.h"
#include "engine/device/key_value_store.h"
#include "engine/net/url.h"
#include "engine/reactive/loop.h"
#include "engine/scene/resources.h"

namespace Tavrin::Ostra::Client {

namespace {

// A name or an address of a machine, and nothing that would change what the address says: no blank, path, user, port,
// query or fragment. An IPv6 address is written in brackets.
bool IsHost(std::string_view host) {
    const auto isNameCharacter = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.' || letter == '_' ||
               static_cast<unsigned char>(letter) >= 0x80;
    };
    const auto isAddressCharacter = [](char letter) {
        return std::isxdigit(static_cast<unsigned char>(letter)) || letter == ':' || letter == '.';
    };
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        return std::ranges::all_of(host.substr(1, host.size() - 2), isAddressCharacter);
    }
    return !host.empty() && std::ranges::all_of(host, isNameCharacter);
}

}  // namespace

GameConstants& GameConstants::Current() {
    return Loop::Service<GameConstants>();
}

// Each setting that can be read is kept; the others take their defaults. A damaged file is set aside, so that the
// player's own settings are not lost, and a mended one takes its place.
GameConstants GameConstants::Load(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        Guarded([&] { WritePrivateFile(file, ToJson(GameConstants()) + '\n'); });
        return {};
    }
    // It holds the secret of the outside reports, so it is the player's alone, whoever wrote it.
    KeepPrivate(file);
    GameConstants constants;
    std::vector<std::string> damaged;
    Json stored;
    try {
        // The reason alone: the line names the file.
        if (std::filesystem::is_directory(file, ignored)) throw std::runtime_error("it is a folder");
        stored = Json::Parse(ReadFile(file));
        if (!stored.IsObject()) damaged.emplace_back("it holds no JSON object");
    } catch (const std::exception& error) {
        damaged.emplace_back(error.what());
    }
    ForEachField(constants, [&](std::string_view key, auto& field) {
        const Json* value = stored.Find(key);
        if (!value || value->IsNull()) return;
        try {
            field = FromJson<std::remove_reference_t<decltype(field)>>(value->Dump());
        } catch (const JsonError& error) {
            damaged.emplace_back(fmt::format("{}: {}", key, error.what()));
        }
    });
    if (constants.MasterPort < 1 || constants.MasterPort > std::numeric_limits<std::uint16_t>::max()) {
        damaged.emplace_back(fmt::format("MasterPort: {} is no port", constants.MasterPort));
        constants.MasterPort = GameConstants().MasterPort;
    }
    if (!IsHost(constants.MasterHost) || !Url::TryParse(constants.MasterAddress())) {
        damaged.emplace_back("MasterHost: that is no host name or address");
        constants.MasterHost = GameConstants().MasterHost;
    }
    if (damaged.empty()) return constants;

    const std::string aside = file.string() + ".unreadable";
    std::filesystem::remove_all(aside, ignored);
    std::filesystem::rename(file, aside, ignored);
    Guarded([&] { WritePrivateFile(file, ToJson(constants) + '\n'); });
    Log(LogType::Warning, fmt::format("{} is damaged ({}): the defaults are used for what could not be read, and the "
                                      "damaged file was set aside as {}.",
                                      file.string(), fmt::join(damaged, ", "), aside));
    return constants;
}

}  // namespace Tavrin::Ostra::Client
