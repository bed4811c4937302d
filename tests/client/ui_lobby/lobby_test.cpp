/*
 * Runs the game up to the lobby and uses it as a player would, by taps, drags and the back key,
 * then looks at what is shown, which window is open and what the log says. Most tests start in the
 * lobby; those about loading stop or disturb the server first and then launch. To test the lobby's
 * opening with bad data, a test spoils the models or the server's answers and enters the lobby
 * again. Widgets are found by id, and the lookups for shown ones pass over whatever is hidden.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/app/states/entry_state.h"
#include "client/core/content/content_system.h"
#include "client/core/persistence/persistence_system.h"
#include "client/core/state_machine/recovery_system.h"
#include "client/core/state_machine/runtime_configuration_system.h"
#include "client/core/ui_framework/ui_queue.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/lobby_scene/resource_rotator.h"
#include "client/meta_client/battle_payloads.h"
#include "client/meta_client/model/meta_model.h"
#include "client/meta_features/platform/karvo_system.h"
#include "client/ui_lobby/battle_entry/battle_variants.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/front_door/ui_entry_point_window.h"
#include "common/content/battle_content.h"
#include "common/content/weapon_content.h"
#include "common/meta_records/meta_api.h"
#include "engine/device/device.h"
#include "engine/render/gpu/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/widgets/text_field.h"
#include "tests/support/battle_outcome.h"

namespace Tavrin::Ostra::Client {

namespace {

using Testing::FindShown;
using Testing::ShownText;
using Testing::TryFindShown;

struct Lobby : GameTest {
    MetaModel& User() const { return System<MetaModel>(); }
    // Runs the lobby's opening again without a restart, so changes made to the models beforehand
    // are still there. The loading screen is put up first, and the opening has to take it away
    // even when one of its steps fails. The default outcome reports no error.
    void Reenter(BattleToMetaStateDataContainer outcome = {}) {
        LoadingScreen::Show("Loading");
        Machine().ChangeState(GameStateType::Meta, std::move(outcome));
    }
};

TEST_F(Lobby, FigureTurnsUnderAFingerAndBackKeyOffersToLeave) {
    StartInLobby();
    EXPECT_EQ(ShownText("silverView/currencyText"), std::to_string(User().GetMoneyAmount(MoneyType::Silver)));
    // Half the Dpi is half an inch on any screen, so the expected 50 degrees do not depend on its
    // density.
    finger.Drag("senderView", {-Screen::Dpi() / 2, 0});
    EXPECT_NEAR(EulerAngles(UISystem::Instance().LobbyDollReceiver()->GetNode().LocalRotation()).y, 50, 1);

    finger.Back();
    WaitForWindow(UIWindowId::InfoMessageWindow);
    // The lobby stays in sight behind the question.
    EXPECT_FALSE(TryFindShown("backdrop"));
    finger.Tap("positiveButton");
    // Leaving is only recorded as a request on the device, which lets the test look at it
    // afterwards.
    EXPECT_TRUE(Loop::Service<Device>().QuitRequested);
}

// A locked feature's button takes no press of its own: the press goes through it and is told when it opens.
TEST_F(Lobby, ALockedFeatureSaysAtWhichLevelItOpensAndCarriesNoBadge) {
    StartInLobby();
    // Presses at a point on the screen and not on the widget, so that whatever lies under a locked
    // button can receive it. The half second lets the message appear.
    const auto press = [&](std::string_view id) {
        finger.PressAt(FindShown(id).ScreenRect().Center());
        finger.Lift();
        StepFor(500ms);
    };
    press("friendsButton");
    EXPECT_EQ(ShownText("messageText"), "Opens at level 4");
    EXPECT_TRUE(TryFindShown("plainImage")) << "It is no good news.";
    EXPECT_FALSE(TryFindShown("okayImage"));
    // The message is no window of its own, and the friends window has not opened.
    EXPECT_EQ(TopWindow(), UIWindowId::MainWindow);
    press("battleSeasonWidget/actionButton");
    EXPECT_EQ(ShownText("messageText"), "Opens at level 5");
    const auto mailBadge = [] { return TryFindShown("mailFeature/notificationImage"); };
    // The badge is switched on by hand, so if it stays unseen, it is the lock that hides it and
    // not a lack of mail.
    FindShown("mailFeature").Find("notificationImage").SetActive(true);
    EXPECT_FALSE(mailBadge());

    // The message said level 4, yet 3 is enough here: the number shown to the player is one above
    // the one passed. The badge is switched on once more because reaching a level may have set it
    // anew.
    ReachLevel(3);
    FindShown("mailFeature").Find("notificationImage").SetActive(true);
    EXPECT_TRUE(mailBadge());
    press("friendsButton");
    WaitForWindow(UIWindowId::FriendsWindow);
}

// With every feature open, the column of offers, the group's button and the battle button keep apart on the reference
// screen, which is the shortest of those the lobby must fit.
TEST_F(Lobby, TheOffersTheGroupAndTheBattleButtonDoNotTouch) {
    StartInLobby();
    ReachLevel(6);
    // The offer is not there as soon as the lobby is, so the test waits for it and then lets the
    // layout settle before measuring.
    WaitFor("the starter pack", [] { return TryFindShown("customOfferWidget/container") != nullptr; });
    StepFor(200ms);
    // The y axis points up, so this is the bottom edge of the upper widget less the top edge of
    // the lower one. A bottom at 300 over a top at 280 gives 20; an overlap gives a negative
    // number.
    const auto gap = [](std::string_view upper, std::string_view lower) {
        return FindShown(upper).ScreenRect().Min.y - FindShown(lower).ScreenRect().Max.y;
    };
    EXPECT_GE(gap("customOfferWidget/container", "groupsView/addButton"), 16);
    EXPECT_GE(gap("groupsView/addButton", "battleButton"), 16);
}

TEST_F(Lobby, OpensWhenItsRequestsFailAndTheAccountHasOddGaps) {
    StartInLobby();
    // These requests belong to the lobby's opening, which has to go on without their answers.
    for (const char* path : {MetaApiGetServerTime, MetaApiAfterBattleSync, MetaApiLeagueRewardSync}) {
        server.Disturb(path, {.Status = 500});
    }
    User().MarathonsModel.Marathons.Clear();
    User().ArsenalModel.Weapons.Clear();
    // Gives every worn item a colour index of 99, so the figure has to be dressed although the
    // index fits no ordinary list of colours.
    for (const std::string& item : User().CustomizationModel.ActiveItems) {
        User().CustomizationModel.ItemColorIndices[item] = 99;
    }
    // The reported connection error adds a message window to the opening, so the failures are met
    // along with it.
    Reenter({.IsInternetError = true});
    WaitForWindow(UIWindowId::InfoMessageWindow);
    WaitForLobby();
    EXPECT_TRUE(TryFindShown("battleButton"));
}

TEST_F(Lobby, StepThatThrowsDoesNotLeaveThePlayerOnTheLoadingScreen) {
    StartInLobby();
    // The level is changed on the server and in the client alike, so that they still agree when
    // the lobby opens again.
    server.Edit([](LocalServer::Account& account) { account.model.level = 5; });
    User().UserLevel.Set(5);
    // An index out of range makes a step of the opening throw.
    User().League.StageIndex.Set(99);
    Reenter();
    WaitForLobby();
    // The wording is that of the range check in libstdc++, and the 99 ties the error to the index
    // set above. Taking the errors also removes them from those gathered.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("(which is 99)")));
    // The lobby behind the failed step is whole: its battle button starts a battle.
    finger.Tap("battleButton");
    EXPECT_TRUE(StepUntil([this] { return State() == GameStateType::SingleBattle; }, 10s));
}

TEST_F(Lobby, LeavingEndsItsFlowAndTakesItsWindowsAlong) {
    StartInLobby();
    // Leaves the opening at different moments, from before its first frame to well into it, since
    // each may have other windows open or about to open.
    for (const int frames : {0, 2, 20, 60}) {
        Reenter({.IsInternetError = true});
        Step(frames);
        System<RecoverySystem>().Reset();
        // Checked with no frame between, so the windows must be closed by the time Reset returns.
        // A flow that lived on would open its message during the next pass.
        EXPECT_FALSE(IsOpen(UIWindowId::MainWindow) || IsOpen(UIWindowId::InfoMessageWindow));
        WaitForLobby();
    }
}

TEST_F(Lobby, BattlesAreDrawnFromThePoolsThatTheLevelHasOpened) {
    StartInLobby();
    for (const auto& [level, count] : {std::pair{3, 2U}, {4, 4U}, {6, 5U}}) {
        std::set<std::string> drawn;
        // A set keeps each variant once, so its size is the number of different ones drawn. A
        // hundred draws make a miss very unlikely: with five equally likely variants, the chance
        // that one stays out is about one in a billion.
        for (int draw = 0; draw < 100; ++draw) drawn.insert(GetBattleVariant(level)._id);
        EXPECT_EQ(drawn.size(), count);
    }
    finger.Tap("customBattleButton");
    WaitForWindow(UIWindowId::BattleModeWindow);
    EXPECT_FALSE(TryFindShown("zeroImage"));
    EXPECT_TRUE(TryFindShown("fiveImage"));
    finger.Tap("battleButton");
    // The state is read straight after the tap, without waiting for it.
    EXPECT_EQ(State(), GameStateType::SingleBattle);
}

TEST_F(Lobby, WeaponPreviewLastsUntilItsControlIsDisposed) {
    StartInLobby();
    const auto& weapon = GetContent<WeaponContentDataCollection>().GetValues().front();
    // A weapon laid on its side, as the knife is, still turns about its middle.
    for (const Vec3& turn : {Vec3(0), Vec3(0, 0, -90)}) {
        const auto turned =
            System<ResourceRotator>().CreateRotator(weapon.weaponTPResourceId, RotatorAlignment::Right, turn);
        // The middle of the weapon must lie at the same point whatever the turn, so the centring
        // has to take the rotation into account. Centring the unturned model alone would move the
        // second case away.
        EXPECT_LT(glm::distance(turned->GetRootInstance()->Require("CenterAnchor").Position(), Vec3(0, -1000, 0)),
                  0.01F)
            << turn.z;
        turned->Dispose();
    }
    const auto control = System<ResourceRotator>().CreateRotator(weapon.weaponFPResourceId, RotatorAlignment::Right);
    // The first-person model goes through the same check, here without the argument for the turn.
    EXPECT_LT(glm::distance(control->GetRootInstance()->Require("CenterAnchor").Position(), Vec3(0, -1000, 0)), 0.01F);
    control->Dispose();
    Step();
    // The control may still be asked after it is disposed, and answers with null once a frame has
    // passed.
    EXPECT_EQ(control->GetRootInstance(), nullptr);
}

TEST_F(Lobby, NicknameIsCheckedAsItIsTypedAndARefusedOneKeepsTheWindowOpen) {
    StartInLobby();
    using enum UINicknameWindowModel::NicknameValidationResult;
    // Length is judged before characters: "a!" is both too short and has a forbidden sign, and the
    // answer is InvalidLength. The third name has 17 letters and is too long. The last shows that
    // a banned word is found inside a name and in capitals.
    for (const auto& [name, result] : {std::pair{"a!", InvalidLength},
                                       {"[A]_z09", OK},
                                       {"abcdefghijklmnopq", InvalidLength},
                                       {"Ёжик", InvalidCharset},
                                       {"theADMIN", ContainsBannedWords}}) {
        EXPECT_EQ(UINicknameWindowModel::ValidateName(name), result) << name;
    }
    // The server's own test of the words, which looks through width and the letters of other scripts.
    for (const auto& [name, banned] : {std::pair{"\u0430dmin", true},
                                       {"supp\u043ert", true},
                                       {"\uff41\uff44\uff4d\uff49\uff4e", true},
                                       {"adrnin", true},
                                       {"Ann", false},
                                       {"\u0401\u0436\u0438\u043a", false}}) {
        // In "adrnin" the letters r and n together pass for an m. The last name is free of banned
        // words although ValidateName refuses its letters, so the two checks are independent.
        EXPECT_EQ(UINicknameWindowModel::ContainsBannedWord(name), banned) << name;
    }

    const std::string wanted = User().UserNickname.Get() + "x";
    UIStack::Instance().Open<UINicknameWindow>();
    WaitForWindow(UIWindowId::NicknameWindow);
    auto& field = dynamic_cast<ui::TextField&>(FindShown("nickNameField"));
    // The player's present nickname counts as usable, so the button stays active for it. It comes
    // last because the typing below adds to what the field then holds.
    for (const auto& [name, usable] : {std::pair{"a!", false}, {User().UserNickname.Get().c_str(), true}}) {
        field.Value.Set(name);
        Step();
        EXPECT_EQ(FindShown("setNicknameButton").IsInteractable(), usable) << name;
        EXPECT_EQ(TryFindShown("invalidLengthWarningText") != nullptr, !usable) << name;
    }
    finger.Tap("nickNameField");
    // Appends to the present nickname, which makes the name in `wanted`.
    finger.Type("x");
    // The first attempt meets this refusal and must leave the window open; the second tap sends
    // the same name again, is accepted and closes it.
    server.Disturb("/api/change_nickname", {.Status = 400});
    for (const bool staysOpen : {true, false}) {
        finger.Tap("setNicknameButton");
        Step(3);
        EXPECT_EQ(IsOpen(UIWindowId::NicknameWindow), staysOpen);
    }
    // Only the beginning is compared, as the label may show more than the name.
    EXPECT_THAT(ShownText("nickText"), testing::StartsWith(wanted));
}

TEST_F(Lobby, TheBackKeyAcknowledgesAMessageAndTheSupportDeskShowsItself) {
    StartInLobby();
    bool acknowledged = false;
    UIStack::Instance().Open<UIInfoMessageWindow>(
        "item_error", "loading_internet_error", nullptr, nullptr, [&] { acknowledged = true; }, "item_yes");
    finger.Back();
    // The back key must run the callback and not merely close the window, or the code that waits
    // for the answer would never go on.
    EXPECT_TRUE(acknowledged);

    System<KarvoSystem>().OpenKarvo();
    StepFor(500ms);
    finger.Tap("test_close");
    Step();
    // The log line is the proof that the tap reached the desk and that the system learned of its
    // closing.
    EXPECT_THAT(GameLog(), testing::HasSubstr("KarvoSystem: closed."));
}

TEST_F(Lobby, ALabelWithAnEmptyKeyKeepsItsTextAndIsNamedInTheLog) {
    StartInLobby();
    const std::string before = ShownText("levelText");
    FindShown("userInfoView").Find<ui::Text>("levelText").SetKey("");
    EXPECT_EQ(ShownText("levelText"), before);
    // The label's name has to follow the message, since the message alone would not tell which
    // label to look for.
    EXPECT_THAT(GameLog(), testing::ContainsRegex("Localization key is empty!.*levelText'"));
}

// The help waits a minute for a loading that is only slow; for a server that does not answer, it comes at once. The
// server here is this machine's, and nothing listens there: the help and the log say how to start it.
TEST_F(Lobby, AServerThatDoesNotAnswerIsToldAtOnceAndLoadingGoesOnWhenItDoes) {
    // Stopped before the launch, so that the very first request is refused.
    server.Stop();
    Launch();
    // Five seconds is far less than the minute a slow loading is given, so the help passes only if
    // it comes because of the refusal.
    WaitFor("the help", [] { return TryFindShown("supportAnchor") != nullptr; }, 5s);
    EXPECT_THAT(GameLog(), testing::HasSubstr(fmt::format("[Warning] [LoadingState] The server does not answer ({}{}: "
                                                          "the connection was refused)",
                                                          server.Address(), MetaApiGetSlaveInfo)));
    EXPECT_THAT(ShownText("startServerText"), testing::HasSubstr("ostra_server"));
    EXPECT_THAT(GameLog(), testing::HasSubstr("on this machine: start one with ostra_server, or as the service with "
                                              "systemctl --user start ostra-server."));
    server.Start();
    // Nothing is tapped or launched again: loading has to find the server by itself and go on.
    WaitForWindow(UIWindowId::LoginWindow);
}

// A server that fails, as one whose disk is full does, is told in the same way.
TEST_F(Lobby, AFailingServerIsToldAsOneThatDoesNotAnswer) {
    // Only the request for the model fails, so the login window still comes up as usual and the
    // trouble starts after the guest button. After four failures the fifth attempt succeeds, and
    // loading goes on to the tutorial.
    server.Disturb(MetaApiModel, {.Status = 500, .Times = 4});
    Launch();
    WaitForWindow(UIWindowId::LoginWindow);
    finger.Tap("guestButton");
    WaitFor("the help", [] { return TryFindShown("supportAnchor") != nullptr; }, 5s);
    WaitForState(GameStateType::Tutorial);
    // The reason in brackets names the failure and its code, where a stopped server is reported as
    // a refused connection.
    EXPECT_THAT(GameLog(), testing::HasSubstr(fmt::format("[Warning] [LoadingState] The server does not answer ({}{}: "
                                                          "the server failed (500))",
                                                          server.Address(), MetaApiModel)));
}

TEST_F(Lobby, LoadingStartsWithTheChoicesOfTheEntryWindow) {
    StartInLobby();
    for (const char* key : {"masterServerIndex", "metaServerIndex", "gameServerIndex", "battleSceneIndex"}) {
        // Stored before the window is opened, so that it can start from these choices.
        System<PersistenceSystem>().SetData(key, 2);
    }
    const auto choices = UIStack::Instance().Open<UIEntryPointWindow>();
    choices->SetIgnoreMasterServer(true);
    // The addresses are those of the test's own server, set by hand on the window, because the
    // stored index alone would not lead there.
    choices->MetaServerAddress = server.Address();
    choices->GameServerAddress = fmt::format("http://127.0.0.1:{}", server.RoomPort());
    EntryState::OnEntryPointConfigured(Machine(), *choices);
    WaitForLobby();
    // The count runs from the start of the test, so both loadings together asked once: the second
    // was told to ignore the master server.
    EXPECT_EQ(server.RequestCount(MetaApiGetSlaveInfo), 1);
    // The scene comes from the index stored above, carried by the window into the configuration.
    EXPECT_EQ(System<RuntimeConfigurationSystem>().BattleScene, "MP_DM_DDay_F");
}

}  // namespace

}  // namespace Tavrin::Ostra::Client
