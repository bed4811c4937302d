// The friends, invite, groups and mail windows and the lobby's group panel, on the three screens in both languages.
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr char Asker[] = "Kestrel";

// From a first launch to the lobby, with a request for friendship from a player who has an account of his own, as
// the server records one that he sends: the mail window's approval then befriends him.
void StartAskedForFriendship(GameTest& game) {
    game.StartInLobby();
    const auto renamed = game.Await(game.System<MetaSystem>().ChangeNickname(Asker));
    Expect(renamed.Success(), renamed.error);
    const int asker = game.System<MetaModel>().Index;
    game.System<MetaModel>().ClearCredentials();
    game.Quit();

    game.StartInLobby();
    const MetaModel& player = game.System<MetaModel>();
    const std::int64_t now = game.server.Clock.Now();
    game.server.Edit(
        [&](LocalServer::Account& account) {
            account.model.outgoingFriendRequests.push_back({player.Index, now, player.UserNickname.Get()});
        },
        asker);
    game.server.Edit(
        [&](LocalServer::Account& account) { account.model.incomingFriendRequests.push_back({asker, now, Asker}); },
        player.Index);
    game.Quit();
    game.Launch();
    game.WaitForLobby();
    game.WaitFor("the request", [&] { return game.System<MetaModel>().Friends.IncomingFriendsRequests.Count() == 1; });
}

// Friends, requests and a group as the push channel would bring them, so that every row has its look.
void Stage(GameTest& game) {
    MetaModel& model = game.System<MetaModel>();
    const auto befriend = [&](int index, const std::string& nickname, int level, bool online) {
        auto friendModel = std::make_shared<FriendModel>(index);
        friendModel->Nickname.Set(nickname);
        friendModel->Rating.Set(1.25F * static_cast<float>(level));
        friendModel->Level.Set(level);
        friendModel->Online.Set(online);
        friendModel->League.points = 40 * level;
        model.Friends.Friends.Add(friendModel);
    };
    befriend(1042, "Marlow", 7, true);
    befriend(1043, "<b>Sunny</b>", 0, true);
    befriend(1044, "Quartermaster_Longname", 12, false);
    // Sent a little before the asker's.
    const std::int64_t now = game.server.Clock.Now();
    model.Friends.IncomingFriendsRequests.Add({2002, now - 3 * LocalServer::HourMs, "<color=red>Vex</color>"});
    model.Friends.OutgoingFriendRequests.Add({2003, now - 26 * LocalServer::HourMs, "Wren_of_the_Long_Name"});

    GroupModel& group = game.System<GroupsSystem>().Group;
    group.LeaderIndex.Set(model.Index);
    group.IsInited.Set(true);
    const auto self = static_cast<float>(model.Index);
    // The same friends as in the list, at the same levels.
    const auto level = static_cast<float>(model.UserLevel.Get());
    group.Users.ReplaceAll({{self, model.UserNickname.Get(), 1.25F * level, level, true, false},
                            {1042, "Marlow", 8.75F, 7, true, true},
                            {1043, "<b>Sunny</b>", 0, 0, true, false}});
}

void Unstage(GameTest& game) {
    FriendsModel& friends = game.System<MetaModel>().Friends;
    friends.Friends.Clear();
    friends.IncomingFriendsRequests.Clear();
    friends.OutgoingFriendRequests.Clear();
    GroupModel& group = game.System<GroupsSystem>().Group;
    group.IsInited.Set(false);
    group.Users.Clear();
}

// Every screen in both languages: the names and the questions are the longest in Russian.
struct FriendsTour : Tour {};

}  // namespace

TEST_P(FriendsTour, Friends) {
    StartAskedForFriendship(*this);
    ReachLevel(3);
    MarkEarlierFeaturesSeen(*this, 3);
    Stage(*this);
    Step(2);
    Photograph("MainWindow_group");

    finger.Tap("friendsButton");
    Photograph(UIWindowId::FriendsWindow);
    finger.Tap("inviteButton");
    Photograph(UIWindowId::InviteFriendWindow);
    finger.Tap("inviteField");
    finger.Type("2147483648");
    finger.Tap("inviteButton");
    Step(10);
    Photograph("InviteFriendWindow_refused");
    finger.Back();
    StepFor(3s);

    finger.Tap("groupButton");
    Photograph(UIWindowId::GroupsWindow);
    finger.Tap("addButton");
    Photograph(UIWindowId::GroupsManagementWindow);
    finger.Back();
    WaitForWindow(UIWindowId::GroupsWindow);
    finger.Back();
    WaitForWindow(UIWindowId::FriendsWindow);
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);

    finger.Tap("mailButton");
    Photograph(UIWindowId::MailWindow);
    finger.Tap("approveButton");
    Step(10);
    Photograph("MailWindow_busy");
    StepFor(3s);

    Unstage(*this);
    Step(2);
    Photograph("MailWindow_empty");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    Photograph("MainWindow_alone");
    finger.Tap("friendsButton");
    WaitForWindow(UIWindowId::FriendsWindow);
    Photograph("FriendsWindow_empty");
    finger.Back();
    WaitForWindow(UIWindowId::MainWindow);
    finger.Tap("groupsView/addButton");
    WaitForWindow(UIWindowId::GroupsWindow);
    Photograph("GroupsWindow_empty");
}

INSTANTIATE_TEST_SUITE_P(, FriendsTour, testing::ValuesIn(Tour::EveryScreenInBothLanguages()), Tour::ScreenName);

}  // namespace Tavrin::Ostra::Client
