// What belongs to one installation rather than to the game: the master's address and the accounts at outside services.
#pragma once

#include <filesystem>
#include <string>

#include "common/prelude.h"
#include "engine/data/record.h"

namespace Tavrin::Ostra::Client {

struct GameConstants {
    std::string MasterHost = "127.0.0.1";
    int MasterPort = 4532;
    std::string PelmoAppId = "000";
    std::string PelmoAppSecret = std::string(32, '0');
    std::string IronSourceAppKey = "00000000";
    // That the local store and advert stand-ins sign their reports with; empty takes the local server's own.
    std::string OutsideReportSecret;
    RECORD_FIELDS(MasterHost, MasterPort, PelmoAppId, PelmoAppSecret, IronSourceAppKey, OutsideReportSecret)

    std::string MasterAddress() const { return "http://" + MasterHost + ':' + std::to_string(MasterPort); }

    // Those of the running game.
    static GameConstants& Current();

    // Writes the defaults if there is no such file, so that there is one to edit. What cannot be read takes its
    // default, with a warning, and the damaged file is set aside.
    static GameConstants Load(const std::filesystem::path& file);
};

}  // namespace Tavrin::Ostra::Client
