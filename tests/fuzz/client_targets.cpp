// What reaches the client outside a battle: its stored file, the content, the meta server's replies and push frames.
#include <fmt/format.h>

#include "client/core/persistence/user_local_settings_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/persistent_connection_system.h"
#include "client/meta_features/progression/battle_season_system.h"
#include "client/meta_features/store/custom_offer_system.h"
#include "common/meta_records/meta_api.h"
#include "engine/scene/resources.h"
#include "tests/fuzz/deceived_game.h"
#include "tests/fuzz/server_script.h"
#include "tests/support/real_content.h"

namespace Tavrin::Ostra::Fuzz {

namespace {

constexpr int Presses = 12;

// Plays each sound script and keeps one of its transcript's lists, chosen by `kind`, as JSON, the
// form that the targets' Run methods read back with FromJson. A script whose list is empty adds no
// seed, so the result may be shorter than the list of scripts.
std::vector<std::string> Recorded(std::vector<Heard> Transcript::* kind) {
    std::vector<std::string> seeds;
    for (const Script& script : SoundScripts()) {
        const std::vector<Heard> heard = Play(script).*kind;
        if (!heard.empty()) seeds.push_back(ToJson(heard));
    }
    return seeds;
}

// The client starts on the file.
class StoredFileTarget final : public Target {
    std::vector<std::string> Seeds() override {
        DeceivedGame game;
        game.Start();
        game.Wander("", Presses);
        // Save comes after the presses, so that what they changed is in the seed. The file is read
        // while `game`, which has the folder, still exists.
        game.System<UserLocalSettingsSystem>().Save();
        game.Quit();
        return {ReadFile(game.dataFolder.Path / "store.json")};
    }

    // The input becomes store.json byte for byte. An empty input is still an argument, so it
    // writes an empty file and does not fall back on VeteransFile(). The presses follow even when
    // the lobby was not reached, and the same input starts their dice the same way each time.
    bool Run(std::string_view input) override {
        DeceivedGame game;
        const bool started = game.Start(input);
        game.Wander(input, Presses);
        return started;
    }
};

// The client starts on content in which the input's lists stand for the real ones.
class ContentTarget final : public Target {
    // Splits the real content into documents of whole lists. The size is checked after a list is
    // added, so a seed ends with the list that takes it past the limit: lists of 20'000 and 10'000
    // bytes share one seed, and one of 100'000 bytes closes the seed it joins.
    std::vector<std::string> Seeds() override {
        constexpr std::size_t SeedBytes = 24'000;
        std::vector<std::string> seeds;
        Json lists;
        for (const auto& [name, list] : content.Members()) {
            if (name == "localizations") continue;
            lists.Set(name, list);
            if (lists.Dump().size() > SeedBytes) seeds.push_back(std::exchange(lists, {}).Dump());
        }
        // Null means that the last list closed a seed. Otherwise the lists added since then still
        // need a seed of their own.
        if (!lists.IsNull()) seeds.push_back(lists.Dump());
        return seeds;
    }

    bool Run(std::string_view input) override {
        Json changed = content;
        // `lists` needs a name because Members() returns a reference into it. Looping over
        // Json::Parse(input).Members() would, before C++23, read a temporary that is already gone.
        const Json lists = Json::Parse(input);
        for (const auto& [name, list] : lists.Members()) changed.Set(name, list);
        // Most bad content is refused, which takes no game to find out.
        try {
            // `parsed` is thrown away; only whether making it throws matters. Lists that the input
            // does not name are still the real ones here, so a few lists are enough for complete
            // content.
            const ContentCollections parsed(FromJsonValue<ContentLists>(changed));
        } catch (const std::exception&) {
            return false;
        }
        DeceivedGame game;
        game.Replace(MetaApiContent, changed.Dump());
        const bool started = game.Start();
        game.Wander(input, Presses);
        return started;
    }

    // Parsed once and copied for each input, as Run changes its copy. The fixed time gives the
    // seeds and all inputs the same base.
    const Json content = Json::Parse(RealCatalog().ReplyAt(TestServer::StartTime));
};

// The client starts on the replies that loading and the lobby ask for by themselves.
class UserModelTarget final : public Target {
    // Only the first recorded list becomes a seed, so at least one script must have replies:
    // front() may not be called on an empty vector.
    std::vector<std::string> Seeds() override { return {Recorded(&Transcript::Replies).front()}; }

    // The replies are in place before the client starts and stay for the whole run. A path gives
    // the same reply however often it is asked, a path that occurs twice gives its last one, and
    // the others are answered by the real server.
    bool Run(std::string_view input) override {
        const auto replies = FromJson<std::vector<Heard>>(input);
        DeceivedGame game;
        for (const auto& [path, reply] : replies) game.Replace(path, reply.Dump());
        const bool started = game.Start();
        game.Wander(input, Presses);
        return started;
    }
};

// Starting takes far longer than an input does, so one lobby serves until it is left or has taken its share.
class LobbyTarget : public Target {
protected:
    DeceivedGame& Lobby() {
        constexpr int InputsPerLobby = 200;
        // The first input starts a lobby without being counted, because `||` stops at `!game`. The
        // next 199 bring the count to 199 and the 201st makes it 200, so a lobby serves 200 inputs
        // if it always comes back. A restart for one that did not come back leaves the count
        // alone, so the new lobby gets only the rest of that share.
        if (!game || !ComesBack() || ++inputs % InputsPerLobby == 0) Restart();
        return *game;
    }

    // A battle that an input started fails to find its room, and the game comes back to the lobby sooner than it
    // would start again.
    bool ComesBack() {
        constexpr Duration Patience = 20s;
        return game->StepUntil([this] { return game->IsInLobby() && !DeceivedGame::IsOpen(UIWindowId::LoadingWindow); },
                               Patience);
    }

    void Restart() {
        // emplace destroys the old game, and so quits it, before it makes the new one; the two
        // never overlap.
        game.emplace();
        Insist(game->Start(), "The game does not start.");
    }

private:
    std::optional<DeceivedGame> game;
    int inputs = 0;
};

// Replies to the calls that change the user model, while the lobby shows it.
class MetaRepliesTarget final : public LobbyTarget {
    std::vector<std::string> Seeds() override { return Recorded(&Transcript::Replies); }

    // False when a call did not ask for its reply.
    bool Run(std::string_view input) override {
        // Read before Lobby() is called, so that an input which cannot be read throws without
        // starting or counting a lobby.
        const auto replies = FromJson<std::vector<Heard>>(input);
        DeceivedGame& game = Lobby();
        bool reached = true;
        for (const auto& [path, reply] : replies) {
            const auto call = calls.find(path);
            // A path that is not in `calls` has its reply given to the daily chest, so a changed
            // path still tries out its reply, and `calls.at` below finds an entry.
            const std::string asked = call == calls.end() ? MetaApiOpenDailyChest : path;
            // Replace comes before the call so that the request finds the reply, and it sets the
            // count that Served returns to zero. Forget has to follow the step, because the lobby
            // lives on: a reply left behind would also answer later inputs.
            game.Replace(asked, reply.Dump());
            calls.at(asked)(game);
            game.Step();
            reached = reached && game.Served(asked) > 0;
            game.Forget(asked);
        }
        return reached;
    }

    // One call for each kind of reply; any other path counts as the commonest kind.
    const std::map<std::string, void (*)(DeceivedGame&)> calls{
        {MetaApiOpenDailyChest, [](DeceivedGame& game) { game.System<MetaSystem>().OpenDailyChest(); }},
        {MetaApiPurchaseItem, [](DeceivedGame& game) { game.System<MetaSystem>().PurchaseItem({}); }},
        {MetaApiCheckHardPurchase, [](DeceivedGame& game) { game.System<MetaSystem>().CheckHardPurchase(); }},
        {MetaApiTakeMarathonReward, [](DeceivedGame& game) { game.System<MetaSystem>().TakeMarathonReward({}, 0); }},
        {MetaApiBattleResult, [](DeceivedGame& game) { game.System<MetaSystem>().GetBattleResult(); }},
        {MetaApiAfterBattleSync, [](DeceivedGame& game) { game.System<MetaSystem>().AfterBattleSync(); }},
        {MetaApiGetActiveMarathons, [](DeceivedGame& game) { game.System<MetaSystem>().GetActiveMarathons(); }},
        {MetaApiCheckLevelUp, [](DeceivedGame& game) { game.System<MetaSystem>().CheckLevelUp(); }},
        {MetaApiSetServerTimer, [](DeceivedGame& game) { game.System<MetaSystem>().SetServerTimer({}); }},
        {MetaApiBind, [](DeceivedGame& game) { game.System<MetaSystem>().Bind({}, AuthType::Google); }},
        {MetaApiUnbind, [](DeceivedGame& game) { game.System<MetaSystem>().Unbind(AuthType::Google); }},
        {MetaApiUpgradeWeapon, [](DeceivedGame& game) { game.System<MetaSystem>().UpgradeWeapon({}); }},
        {MetaApiSetCurrentBag, [](DeceivedGame& game) { game.System<MetaSystem>().SetCurrentBag(0); }},
        {MetaApiSetWeaponSlot, [](DeceivedGame& game) { game.System<MetaSystem>().SetWeaponSlot(0, 0, {}); }},
        {MetaApiNickname, [](DeceivedGame& game) { game.System<MetaSystem>().ChangeNickname({}); }},
        {MetaApiRegisterRateUsEvent, [](DeceivedGame& game) { game.System<MetaSystem>().RegisterRateUsEvent(); }},
        // What the bank, the offers and the season's store read, through the systems that make their models.
        {MetaApiGetCustomOfferList, [](DeceivedGame& game) { game.System<CustomOfferSystem>().GetCustomOfferList(); }},
        {MetaApiTakeCustomOfferReward,
         [](DeceivedGame& game) { game.System<MetaSystem>().TakeCustomOfferReward("offer_medic"); }},
        {MetaApiOpenChest, [](DeceivedGame& game) { game.System<MetaSystem>().OpenChest({}); }},
        {MetaApiCheckDelayedBooster, [](DeceivedGame& game) { game.System<MetaSystem>().CheckDelayedBooster(); }},
        {MetaApiGetSeasonList, [](DeceivedGame& game) { game.System<BattleSeasonSystem>().GetActiveSeason(); }},
        // The rest of what the client reads, each through its own call.
        {MetaApiModel, [](DeceivedGame& game) { game.System<MetaSystem>().GetModel(); }},
        {MetaApiGetServerTime, [](DeceivedGame& game) { game.System<MetaSystem>().GetServerTime(); }},
        {MetaApiSetAttributeReward, [](DeceivedGame& game) { game.System<MetaSystem>().SetAttribute("seen", "1"); }},
        {MetaApiGetAttributeReward, [](DeceivedGame& game) { game.System<MetaSystem>().GetAttribute("seen"); }},
        {MetaApiSpeedUpWeapon, [](DeceivedGame& game) { game.System<MetaSystem>().SpeedUpWeapon({}); }},
        {MetaApiEquipWeapon, [](DeceivedGame& game) { game.System<MetaSystem>().EquipWeapon({}); }},
        {MetaApiSetWeaponSkin, [](DeceivedGame& game) { game.System<MetaSystem>().SetWeaponSkin({}, {}); }},
        {MetaApiUpdateCustomizationActiveItems,
         [](DeceivedGame& game) { game.System<MetaSystem>().UpdateCustomizationActiveItems({}, {}); }},
        {MetaApiRentWeapon, [](DeceivedGame& game) { game.System<MetaSystem>().RentWeapon({}); }},
        {MetaApiSoftPurchase, [](DeceivedGame& game) { game.System<MetaSystem>().SoftPurchase({}); }},
        {MetaApiBattlePurchase, [](DeceivedGame& game) { game.System<MetaSystem>().PurchaseBattleItem({}); }},
        {MetaApiBattleSoftPurchase, [](DeceivedGame& game) { game.System<MetaSystem>().BattleSoftPurchase({}, {}); }},
        {MetaApiCheckAdvertReward, [](DeceivedGame& game) { game.System<MetaSystem>().CheckAdvert({}); }},
        {MetaApiGetAdvertReward, [](DeceivedGame& game) { game.System<MetaSystem>().GetAdvertReward({}); }},
        {MetaApiConfirmDelayedBooster,
         [](DeceivedGame& game) { game.System<MetaSystem>().ConfirmDelayedBooster({}, true); }},
        {MetaApiGetTaskList, [](DeceivedGame& game) { game.System<MetaSystem>().GetTaskList(); }},
        {MetaApiTakeTaskReward, [](DeceivedGame& game) { game.System<MetaSystem>().TakeTaskReward({}); }},
        {MetaApiTakeSeasonReward, [](DeceivedGame& game) { game.System<MetaSystem>().TakeSeasonReward({}, {}, 0); }},
        {MetaApiDoubleLastBattleRewarde,
         [](DeceivedGame& game) { game.System<MetaSystem>().DoubleLastBattleReward(); }},
        {MetaApiTakeIndividualMarathonReward,
         [](DeceivedGame& game) { game.System<MetaSystem>().TakeIndividualMarathonReward(0); }},
        {MetaApiTakeContractReward, [](DeceivedGame& game) { game.System<MetaSystem>().TakeContractReward(0); }},
        {MetaApiGetRetentionReward, [](DeceivedGame& game) { game.System<MetaSystem>().GetRetentionReward(); }},
        {MetaApiAdvanceTask, [](DeceivedGame& game) { game.System<MetaSystem>().AdvanceTask("tutorial", 1); }},
        {MetaApiLeagueRewardSync, [](DeceivedGame& game) { game.System<MetaSystem>().LeagueRewardSync(); }},
        {MetaApiGetLeagueRating, [](DeceivedGame& game) { game.System<MetaSystem>().GetLeagueRating({}, 10); }},
        {MetaApiGetActiveRatings, [](DeceivedGame& game) { game.System<MetaSystem>().GetActiveRatings(); }},
        {MetaApiGetHistory, [](DeceivedGame& game) { game.System<MetaSystem>().GetHistory(); }},
        {MetaApiCheckRatingReward, [](DeceivedGame& game) { game.System<MetaSystem>().CheckRatingReward(); }},
        {MetaApiGetSelfBattleModel, [](DeceivedGame& game) { game.System<MetaSystem>().GetSelfBattleModel(); }}};
};

// Events for the friends' and groups' listeners. An input that is no list of events is one raw frame.
class PushFramesTarget final : public LobbyTarget {
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds = Recorded(&Transcript::Events);
        // Neither starts with '[', so Run sends both as raw frames. In Socket.IO, 42 opens an
        // event and the digits after it are an acknowledgement id, here 7; a lone 2 is a ping.
        seeds.insert(seeds.end(), {R"(427["friend_error",{"message":"text"}])", "2"});
        return seeds;
    }

    bool Run(std::string_view input) override {
        std::vector<std::string> frames;
        if (!input.starts_with('[')) {
            frames.emplace_back(input);
        } else {
            // Each event becomes a frame of its own, in the order of the list, so an input can
            // change names and bodies while the framing is left to Encode.
            for (const auto& [name, body] : FromJson<std::vector<Heard>>(input))
                frames.push_back(SocketIOPacket{SocketIOPacket::Kind::Event, name, body.Dump()}.Encode());
        }
        DeceivedGame& game = Lobby();
        auto& channel = game.System<PersistentConnectionSystem>();
        // An earlier input may have closed the channel of this shared lobby, and Push gives up if
        // it does not open within two seconds.
        channel.Connect();
        game.Push(std::move(frames));
        // An event may start a battle, which closes the channel.
        return channel.IsOpen() || !game.IsInLobby();
    }
};

// These names are what the command line takes after `--`, for example `--stored_file`.
const Registered<StoredFileTarget> storedFile("stored_file");
const Registered<ContentTarget> content("content");
const Registered<UserModelTarget> userModel("user_model");
const Registered<MetaRepliesTarget> metaReplies("meta_replies");
const Registered<PushFramesTarget> pushFrames("push_frames");

}  // namespace

}  // namespace Tavrin::Ostra::Fuzz
