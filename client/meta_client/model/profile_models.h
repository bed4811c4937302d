// The parts of the user model that say who the player is: outfit, statistics, league, accounts and friends.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/content/progression_content.h"
#include "common/meta_records/user_records.h"
#include "engine/reactive/observable_list.h"
#include "engine/reactive/observable_map.h"
#include "engine/reactive/observable_value.h"
#include "engine/reactive/subject.h"

namespace Tavrin::Ostra::Client {

struct CustomizationModel {
    struct OutfitColorModel {
        std::string ContentId;
        int ColorIndex = 0;

        bool operator==(const OutfitColorModel&) const = default;
    };

    // What one reply of the server brings; a part it leaves out stays as it is.
    struct Replacement {
        std::optional<std::vector<std::string>> ActiveItems;
        std::optional<std::vector<std::string>> AvailableItems;
        std::optional<OrderedMap<std::string, int>> ItemColorIndices;
        std::optional<std::vector<OutfitColorModel>> AvailableOutfitColors;
    };

    // Raised once for each reply that changed anything, when the whole reply is in.
    Subject<> StateChanged;
    std::vector<std::string> ActiveItems;
    std::vector<std::string> AvailableItems;
    OrderedMap<std::string, int> ItemColorIndices;
    std::vector<OutfitColorModel> AvailableOutfitColors;

    void Apply(Replacement replacement);
    void Deinit();
};

struct StatisticsModel {
    ObservableValue<int> Kills;
    ObservableValue<int> Deaths;
    ObservableValue<int> Victories;
    ObservableValue<int> Defeats;
    ObservableValue<int> ConsecutiveVictories;
    ObservableMap<std::string, int> Events;
    ObservableValue<float> Rating;

    void Deinit() { Events.Clear(); }
};

struct LeagueModel {
    ObservableValue<std::string> ContentId;
    ObservableValue<int> StageIndex;
    ObservableValue<int> Points;

    const LeagueContentDataDocument& Content() const;
};

struct AttributesModel {
    Subject<> StateChanged;
    OrderedMap<std::string, std::string> Attributes;

    void UpdateModel(OrderedMap<std::string, std::string> attributes);
    void Deinit() { Attributes.clear(); }
};

class SocialAccountModel {
public:
    // Either account has been assigned, changed or not.
    Subject<const SocialAccountModel*> ModelStream;
    // Empty while none is bound.
    ObservableValue<std::string> Facebook;
    ObservableValue<std::string> Google;

    void Init();
    void Deinit() { disposable.Clear(); }

private:
    DisposableGroup disposable;
};

struct FriendModel {
    explicit FriendModel(int index) : Index(index) {}

    const int Index;
    ObservableValue<std::string> Nickname;
    ObservableValue<float> Rating;
    ObservableValue<int> Level;
    ObservableValue<bool> Online;
    MetaModelResponse::League League;
};

struct FriendRequestModel {
    int Index = 0;  // Of the other user.
    std::int64_t Time = 0;
    std::string Nickname;

    bool operator==(const FriendRequestModel&) const = default;
};

struct FriendsModel {
    ObservableList<std::shared_ptr<FriendModel>> Friends;
    ObservableList<FriendRequestModel> IncomingFriendsRequests;
    ObservableList<FriendRequestModel> OutgoingFriendRequests;
};

}  // namespace Tavrin::Ostra::Client
