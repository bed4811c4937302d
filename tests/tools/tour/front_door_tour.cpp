/*
 * Takes the client from a start without a server through login and its failures, then through the
 * dialogs that can cover the lobby, with a picture at each stop. Both tests steer a local server
 * that is stopped, put under maintenance or told to ask for another client version, so what a
 * picture shows depends on the server state set just before it. FrontDoor quits and launches the
 * client between scenes, while Dialogs stays in one session and mostly opens its windows directly
 * on the UI stack.
 */
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_overlays.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/ui_shared/account/ui_choose_account_window.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/dialogs/ui_confirm_window.h"
#include "client/ui_shared/front_door/loading_screen.h"
#include "client/ui_shared/front_door/ui_entry_point_window.h"
#include "client/ui_shared/front_door/ui_loading_window.h"
#include "tests/tools/tour/tour.h"

namespace Tavrin::Ostra::Client {

TEST_P(Tour, FrontDoor) {
    server.Stop();
    Launch();
    StepFor(2s);
    Photograph("FirstStartWithoutServer");
    Quit();

    server.Start();
    server.SetMaintenance(true);
    Launch();
    Photograph(UIWindowId::MaintenanceWindow);

    server.SetMaintenance(false);
    // Set before the reload, so the login window still appears and the guest button is what runs
    // into the demand for 99.0.0.
    server.RequireClientVersion("99.0.0");
    finger.Tap("reloadButton");
    Photograph(UIWindowId::LoginWindow);
    finger.Tap("guestButton");
    Photograph(UIWindowId::UpgradeRequiredWindow);

    LoadingScreen::Show("Loading");
    StepFor(2s);
    Photograph(UIWindowId::LoadingWindow);
    // The same loading screen stays up, so the next picture shows it after about 62 seconds of
    // waiting.
    StepFor(60s);
    Photograph("LoadingWindowWithHelp");
    const auto noServer = LoadingScreen::Show("Loading");
    noServer->SayServerUnanswered();
    noServer->SayNoServerHere();
    Photograph("LoadingWindowNoServerHere");
    Quit();

    // Lowered from 99.0.0, which would stop the login below at the upgrade window again.
    server.RequireClientVersion("1.0");
    // A new player, whose first login finds no meta server.
    for (const char* stored : {"store.json", "store.json.last"}) std::filesystem::remove(dataFolder.Path / stored);
    // The server itself still answers, so the login gets as far as the announcement and fails only
    // on the meta address given there.
    server.Running().Meta().Announce(
        [](LocalServer::Announcement& announced) { announced.MetaAddress = "http://127.0.0.1:1"; });
    Launch();
    WaitForWindow(UIWindowId::LoginWindow);
    finger.Tap("guestButton");
    WaitForWindow(UIWindowId::InfoMessageWindow);
    Photograph("LoginWithoutMetaServer");

    UIStack::Instance().Open<UIEntryPointWindow>();
    Photograph(UIWindowId::EntryPointWindow);
}

TEST_P(Tour, Dialogs) {
    StartInLobby();
    UIStack& stack = UIStack::Instance();

    stack.Open<UINicknameWindow>();
    WaitForWindow(UIWindowId::NicknameWindow);
    finger.Tap("nickNameField");
    finger.Type("!");
    Photograph(UIWindowId::NicknameWindow);
    finger.Tap("backButton");

    stack.Open<UIConfirmWindow>(Localize("window_main_leave"));
    Photograph(UIWindowId::ConfirmWindow);
    // Raised while the confirm window is open, because the tooltip hangs on that window's
    // noButton.
    UISystem::Instance().ShowNotification(Localize("error_server_unavailable"), true);
    UISystem::Instance().UITooltip.Show("window_choose_account_message", Testing::FindShown("noButton"));
    StepFor(500ms);
    Photograph("ToastAndTooltip");
    StepFor(10s);
    finger.Back();

    using Account = MetaBindResponse::UserInfo;
    stack.Open<UIChooseAccountWindow>(
        Account{.nickname = "Recruit"},
        Account{.accountType = MetaBindResponse::AccountType::Google, .nickname = "Raven", .level = 11}, nullptr);
    Photograph(UIWindowId::ChooseAccountWindow);
    finger.Back();

    // Comes last because the lobby has no server from here on; the window appears in answer to the
    // lost connection and isn't opened by hand.
    server.Stop();
    Photograph(UIWindowId::ConnectionFailedWindow);
}

}  // namespace Tavrin::Ostra::Client
