// The friends, invite, groups and mail windows and the lobby's group panel, on the three screens in both languages.
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/social/groups_system.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

namespace {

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
    model.Friends.IncomingFriendsRequests.Add({2001, 1'767'000'000'000, "Kestrel"});
    model.Friends.IncomingFriendsRequests.Add({2002, 1'767'100'000'000, "<color=red>Vex</color>"});
    model.Friends.OutgoingFriendRequests.Add({2003, 1'767'200'000'000, "Wren_of_the_Long_Name"});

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
    StartInLobby();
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
