// What the lobby's windows read: the lists they ask the server for, the replies to what is pressed in them, and the
// friends' and groups' events that come while they are open.
#include "client/battle_flow/matchmaking/matchmaker_system.h"
#include "client/core/content/content_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/store/bank_hard_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "common/meta_records/meta_api.h"
#include "common/meta_records/push_api.h"
#include "sdk/local/outside_records.h"
#include "tests/fuzz/deceived_game.h"
#include "tests/fuzz/server_script.h"
#include "tests/tools/bench/window_openings.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

constexpr int Presses = 6;
constexpr Duration PressesApart = 3 * LoopTest::FrameTime;

// A list that a window asks for, the systems that load it for the window, the windows that read it, and what is
// pressed in them: the replies to those presses come with the list.
struct Reading {
    std::string Path;
    void (*Load)(DeceivedGame&) = nullptr;
    std::vector<std::string> Windows;
    std::vector<std::string> Pressed;
};

const std::vector<Reading>& Readings() {
    static const std::vector<Reading> readings{
        {sdk::StoreProductsPath,
         [](DeceivedGame& game) {
             game.System<BankHardSystem>().LoadBankItems(GetContent<BankItemContentDataCollection>().GetValues());
         },
         {"BankWindow_Premium", "BankWindow_Silver", "BankWindow_Chest", "CurrencyWindow"},
         {MetaApiSoftPurchase, MetaApiPurchaseItem, MetaApiOpenChest, MetaApiCheckHardPurchase}},
        {MetaApiGetCustomOfferList,
         [](DeceivedGame& game) { game.System<CustomOfferSystem>().GetCustomOfferList(); },
         {"CustomOfferRotatorWindow", "OfferWindow", "OfferPopupWindow"},
         {MetaApiSoftPurchase, MetaApiTakeCustomOfferReward, MetaApiCheckHardPurchase}},
        {MetaApiGetSeasonList,
         [](DeceivedGame& game) { game.System<BattleSeasonSystem>().GetActiveSeason(); },
         {"BattleSeasonWindow", "BattleSeasonStoreWindow", "BattleSeasonIncentiveWindow"},
         {MetaApiSoftPurchase, MetaApiBattleSoftPurchase, MetaApiTakeSeasonReward}},
        {MetaApiGetLeagueRating, nullptr, {"LeagueWindow", "LeagueWindow_AfterBattle"}, {MetaApiCheckRatingReward}},
        {MetaApiGetActiveRatings, nullptr, {"RatingWindow"}, {MetaApiCheckRatingReward}},
        {MetaApiGetHistory, nullptr, {"ProfileWindow_History", "ProfileWindow_General"}},
        {MetaApiGetTaskList, nullptr, {"TasksWindow", "TasksWindow_AfterBattle"}, {MetaApiTakeTaskReward}},
        // The events of the push channel.
        {"", nullptr, {"FriendsWindow", "MailWindow", "GroupsWindow", "GroupsManagementWindow"}}};
    return readings;
}

// None for a reply to a press; an event is read by the friends' windows.
const Reading* ReadingOf(const std::string& name) {
    if (!name.starts_with('/')) return &Readings().back();
    const auto found = std::ranges::find(Readings(), name, &Reading::Path);
    return found == Readings().end() ? nullptr : &*found;
}

// The events that take the game out of the lobby, into a battle: the push channel's target feeds them.
bool LeavesTheLobby(const std::string& event) {
    return event == GroupsApiStart || event == MatchmakerSystem::MatchmakerAnswerApiMatchFound;
}

class WindowRepliesTarget final : public Target {
    // For each list, its real reply with the replies to what is pressed beside it; for the events, all that came.
    std::vector<std::string> Seeds() override {
        std::vector<Heard> replies;
        std::vector<Heard> events;
        for (const Script& script : SoundScripts()) {
            const Transcript heard = Play(script);
            replies.insert(replies.end(), heard.Replies.begin(), heard.Replies.end());
            std::ranges::copy_if(heard.Events, std::back_inserter(events),
                                 [](const Heard& event) { return !LeavesTheLobby(event.name); });
        }
        const auto replyTo = [&](const std::string& path) {
            const auto found = std::ranges::find(replies, path, &Heard::name);
            return found == replies.end() ? std::optional<Heard>() : *found;
        };
        std::vector<std::string> seeds;
        for (const Reading& reading : Readings()) {
            std::vector<Heard> seed = reading.Path.empty() ? events : std::vector<Heard>();
            std::vector<std::string> paths{reading.Path};
            paths.insert(paths.end(), reading.Pressed.begin(), reading.Pressed.end());
            for (const std::string& path : paths) {
                if (const auto reply = replyTo(path)) seed.push_back(*reply);
            }
            seeds.push_back(ToJson(seed));
        }
        return seeds;
    }

    // One window a time, chosen by the input among those that read what it holds. False when the window did not open
    // or did not ask for the list it was given.
    bool Run(std::string_view input) override {
        const auto heard = FromJson<std::vector<Heard>>(input);
        DeceivedGame& game = Lobby();
        std::vector<std::string> frames;
        std::vector<std::string> windows;
        for (const auto& [name, body] : heard) {
            const Reading* reading = ReadingOf(name);
            for (const std::string& window : reading ? reading->Windows : std::vector<std::string>()) {
                if (std::ranges::find(windows, window) == windows.end()) windows.push_back(window);
            }
            if (!name.starts_with('/')) {
                if (!LeavesTheLobby(name))
                    frames.push_back(SocketIOPacket{SocketIOPacket::Kind::Event, name, body.Dump()}.Encode());
                continue;
            }
            game.Replace(name, body.Dump());
            if (reading && reading->Load) reading->Load(game);
        }
        // Replies to presses alone are pressed for in any of the windows.
        if (windows.empty()) {
            for (const Reading& reading : Readings())
                windows.insert(windows.end(), reading.Windows.begin(), reading.Windows.end());
        }
        const std::string& window = windows.at(std::hash<std::string_view>()(input) % windows.size());
        bool reached = Visit(game, window, frames, input);
        for (const auto& [name, body] : heard) {
            const Reading* reading = ReadingOf(name);
            if (reading && name.starts_with('/') && std::ranges::count(reading->Windows, window) > 0)
                reached = reached && game.Served(name) > 0;
            if (name.starts_with('/')) game.Forget(name);
        }
        return reached;
    }

    // False when the window did not open, or the events did not reach it.
    bool Visit(DeceivedGame& game, const std::string& name, const std::vector<std::string>& frames,
               std::string_view input) {
        if (!game.IsInLobby()) return false;
        const auto opening = std::ranges::find(openings, name, &WindowOpening::Name);
        Insist(opening != openings.end(), "No window opens as " + name);
        // A window that its list leaves without what it opens with is not opened, as its control would not be pressed.
        try {
            opening->Open();
        } catch (const std::exception&) {
            return false;
        }
        // It shows a frame after it opens, and has its list once nothing is on its way any more.
        int shown = 0;
        (void)game.StepUntil(
            [&] { return ++shown > 2 && DeceivedGame::IsOpen(opening->Window) && !game.loop.IsWorkPending(); }, 300ms);
        const bool opened = DeceivedGame::IsOpen(opening->Window);
        bool heard = true;
        if (!frames.empty()) {
            auto& channel = game.System<PersistentConnectionSystem>();
            channel.Connect();
            game.Push(frames);
            heard = channel.IsOpen();
        }
        // Until the window is left for the lobby's main window, whose own buttons lead elsewhere. A press follows the
        // last after a few frames, in which the replies to it are handled: idle frames took half of an input's time.
        game.Wander(input, Presses, PressesApart, [] { return DeceivedGame::TopWindow() == UIWindowId::MainWindow; });
        // A press may have led into a battle, which the next input's lobby starts over from.
        if (!game.IsInLobby()) return opened && heard;
        // The next window takes the place of what is left open in its layer; those above it are closed.
        UISystem::Instance().CloseLayer(UIWindowPriority::Popup);
        UISystem::Instance().CloseLayer(UIWindowPriority::Modal);
        game.Step();
        return opened && heard;
    }

    // One lobby serves until it is left or has taken its share.
    DeceivedGame& Lobby() {
        constexpr int InputsPerLobby = 1000;
        if (!game || !game->IsInLobby() || ++inputs % InputsPerLobby == 0) {
            game.emplace();
            Insist(game->Start(), "The game does not start.");
            // The lobby's own popups come first, or they would take the place of the first windows visited.
            game->WaitForLobby();
            openings = WindowOpenings(game->Machine());
            // The lists that the lobby asks for by itself, each time its main window opens, are answered again as the
            // server first answered them: its answer takes longer than the rest of an input.
            game->RememberReplies({MetaApiGetTaskList, MetaApiGetSeasonList, MetaApiGetCustomOfferList});
        }
        return *game;
    }

    std::optional<DeceivedGame> game;
    std::vector<WindowOpening> openings;
    int inputs = 0;
};

const Registered<WindowRepliesTarget> windowReplies("window_replies");

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
