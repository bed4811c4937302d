/*
 * Fills the tabs of the profile window: general figures, statistics, account and battle history. A
 * group's Init reads the window model and stores its subscriptions in disposable containers, and
 * Deinit clears them, so nothing should be subscribed outside those containers. OnShow decides
 * whether the doll is visible, which it is for the general tab alone. The account toggles and the
 * history wait for answers from the model and update their views when these arrive.
 */
#include "client/ui_social/profile/ui_profile_panels.h"

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "client/core/ui_framework/simple_ui_utils.h"
#include "client/core/ui_framework/ui_stack.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/core/ui_framework/ui_widget.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/account/ui_nickname_window.h"
#include "client/ui_shared/dialogs/ui_info_message_window.h"
#include "client/ui_shared/widgets/battle_button.h"
#include "common/content/battle_content.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

namespace {

constexpr std::string_view LeaguePointsSprite = "<sprite name=lp>";

std::string OneDecimal(double value) {
    return FormatNumber(value, "0.0");
}

}  // namespace

// General

UIProfileWindowGeneralGroup::UIProfileWindowGeneralGroup()
    : senderView(Attach<LobbyDollActionSenderView>("senderView")) {}

void UIProfileWindowGeneralGroup::Init(UIProfileWindowModel& model) {
    UIProfileWindowGroupBase::Init(model);
    BindWidget(disposable, senderView);
    // The receiver may be absent, and the sender then has nothing to drive.
    if (model.LobbyDollActionReceiverView) disposable += model.LobbyDollActionReceiverView->Follow(senderView);

    ShowExperience();
    ShowRatios();
    userLeaguePointsText.SetText(Format("{0}{1}", LeaguePointsSprite, model.LeaguePoints()));

    disposable += changeNicknameButton.Clicked.Subscribe([] { UIStack::Instance().Open<UINicknameWindow>(); });
    BindWidget(disposable, userInfoView, model.GameSystemLocator, /*printID=*/false);

    hintGroup.SetActive(model.Hint);
    // The hint hides itself and passes the press on to the action button, unless that button is
    // disabled at the moment.
    disposable += hintButton.Clicked.Subscribe([this] {
        hintGroup.SetActive(false);
        if (actionButton.IsInteractable()) actionButton.Clicked.Emit();
    });
}

// Experience is held as a running total, so the current level's threshold is taken off both
// numbers. With 1250 earned in total and levels at 1000 and 1500, the text gets 250 and 500. Equal
// thresholds mean that no further level is left, and MAX replaces the second number.
void UIProfileWindowGeneralGroup::ShowExperience() {
    const int earned = windowModel->UserExperience() - windowModel->CurrentLevelExperience();
    const int needed = windowModel->NextLevelExperience() - windowModel->CurrentLevelExperience();
    userExperienceText.SetText(
        Format(Localize(UserExperienceFormat), earned, needed == 0 ? std::string("MAX") : std::to_string(needed)));
}

void UIProfileWindowGeneralGroup::ShowRatios() {
    // Only victories and defeats count as data here. Without either, the three labels share one
    // message, and the ratios are not computed.
    if (windowModel->UserDefeats() + windowModel->UserVictories() < 1) {
        for (ui::Text* label : {&userKDRatioText, &userWLRatioText, &userRatingText}) {
            label->SetKey("window_profile_no_data");
        }
        return;
    }
    userKDRatioText.SetText(KillDeathRatio(windowModel->UserKills(), windowModel->UserDeaths()));
    userWLRatioText.SetText(WinLossRatio(windowModel->UserVictories(), windowModel->UserDefeats()));
    userRatingText.SetText(OneDecimal(windowModel->MetaModel.GetConvertedRating()));
}

// Without a death or a defeat, the kills and the victories themselves.
std::string UIProfileWindowGeneralGroup::KillDeathRatio(int kills, int deaths) {
    // The cast comes before the division, which would otherwise drop the fraction: 7 kills and 2
    // deaths give 3.5, not 3.
    return OneDecimal(deaths == 0 ? kills : static_cast<double>(kills) / deaths);
}

std::string UIProfileWindowGeneralGroup::WinLossRatio(int victories, int defeats) {
    // Victories per defeat, not the share of battles won: 6 victories and 4 defeats give 1.5.
    return OneDecimal(defeats == 0 ? victories : static_cast<double>(victories) / defeats);
}

void UIProfileWindowGeneralGroup::OnShow() {
    // Each tab sets the doll's state in its own OnShow, so the result does not depend on which tab
    // was open before.
    UISystem::Instance().ToggleDoll(true);
}

void UIProfileWindowGeneralGroup::Deinit() {
    disposable.Clear();
}

// Statistics

void UIProfileWindowStatisticsGroup::OnShow() {
    UISystem::Instance().ToggleDoll(false);
}

// Account

void UIProfileWindowAccountGroup::Init(UIProfileWindowModel& model) {
    UIProfileWindowGroupBase::Init(model);
    // Nicknames are the players' own words: drawn as typed, never as markup.
    disposable += model.MetaModel.UserNickname.Subscribe(
        [this](const std::string& nickname) { nicknameText.SetLiteral(nickname); });
    accountCreationTimeText.SetText(SimpleUIUtils::FormatDate(model.UserAccountCreationTime(), true));
    ResourceSystem::Instance().SetPictureAsync(regionPicture,
                                               SimpleUIUtils::GetCountryFlag(model.MetaModel.IpInfo.country));
    // A change of the bound accounts, wherever it starts, brings the toggles back in line with the
    // model.
    disposable += model.MetaModel.SocialAccountModel.ModelStream.Subscribe([this] { RefreshToggles(); });

    disposable += logoutButton.Clicked.Subscribe([this] {
        UIStack::Instance().Open<UIInfoMessageWindow>(
            "item_account_logout_header", "item_account_logout_message",
            [model = std::static_pointer_cast<UIProfileWindowModel>(windowModel->shared_from_this())] {
                model->Logout();
            },
            [] {}, nullptr, "item_yes");
    });
    RefreshToggles();
}

// Setting a toggle to what the account holds starts no request.
void UIProfileWindowAccountGroup::RefreshToggles() {
    // The handlers are dropped before the toggles are set and subscribed again afterwards. Left in
    // place, they would take the two Set calls for the player's own presses and start a bind or an
    // unbind.
    toggleHandlers.Clear();
    fbToggle.IsOn.Set(windowModel->IsFacebookBind());
    googleToggle.IsOn.Set(windowModel->IsGoogleBind());
    // The wait for the answer ends with the opening; the request itself goes on in the model.
    toggleHandlers += fbToggle.IsOn.Stream().Subscribe(
        [this](bool state) { disposable += OnToggleChanged(AuthType::Facebook, state); });
    toggleHandlers += googleToggle.IsOn.Stream().Subscribe(
        [this](bool state) { disposable += OnToggleChanged(AuthType::Google, state); });
}

Task<> UIProfileWindowAccountGroup::OnToggleChanged(AuthType authType, bool state) {
    // Runs the refresh whatever the outcome. If the player switches a toggle on and the account is
    // still not bound after the wait, the toggle goes back to off.
    co_await (state ? windowModel->Bind(authType) : windowModel->Unbind(authType));
    RefreshToggles();
}

void UIProfileWindowAccountGroup::OnShow() {
    UISystem::Instance().ToggleDoll(false);
}

void UIProfileWindowAccountGroup::Deinit() {
    toggleHandlers.Clear();
    // Also ends the waits begun by OnToggleChanged, so none of them refreshes the toggles after
    // this point.
    disposable.Clear();
}

// History

void UIHistoryView::Init(const UIHistoryItemModel& item) {
    // The content may lack the mode or the location of a battle. A dash then stands for the name,
    // and without a location the picture is left as it is.
    const BattleModeContentDataDocument* mode = item.BattleModeContent();
    const BattleLocationContentDataDocument* location = item.BattleLocationContent();
    battleModeText.SetText(mode ? Localize(mode->nameCode) : "-");
    battleLocationText.SetText(location ? Localize(location->nameCode) : "-");
    battleDateText.SetText(SimpleUIUtils::FormatDate(item.date, true));
    killsText.SetText(std::to_string(item.kills));
    deathsText.SetText(std::to_string(item.deaths));
    assistsText.SetText(std::to_string(item.assists));
    ShowState(item);

    const auto money = item.money.begin();
    // Only the first currency of the reward is shown. The end test comes first because an empty
    // reward has no entry to read.
    const bool paid = money != item.money.end() && money->second > 0;
    moneyRewardText.SetText(paid ? std::to_string(money->second) + SimpleUIUtils::GetCurrencySymbol(money->first)
                                 : "-");
    experienceRewardText.SetText(item.experience > 0 ? std::to_string(item.experience) : "-");
    if (location) ResourceSystem::Instance().SetPictureAsync(battleImage, location->iconResourceId);
}

void UIHistoryView::ShowState(const UIHistoryItemModel& item) {
    const BattleModeContentDataDocument* mode = item.BattleModeContent();
    const UISystem& uiSystem = UISystem::Instance();
    // The order matters: an unfinished battle is shown as such whatever its other fields hold, and
    // a draw comes before victory or place. These two branches leave the colour as it was.
    if (!item.isFinished) {
        battleStateText.SetKey(BattleNotFinishedCode);
    } else if (item.isDraw) {
        battleStateText.SetKey(BattleDrawCode);
    } else if (!mode || mode->type != BattleModeType::SoloDM) {
        battleStateText.SetKey(item.isVictory ? BattleVictoryCode : BattleDefeatCode);
        battleStateText.SetColor(item.isVictory ? uiSystem.PositiveColor : uiSystem.NegativeColor);
    } else {
        // The place counts from 0, so the winner's 0 is shown as 1.
        battleStateText.SetText(Format(Localize(BattlePlaceCode), item.place + 1));
        battleStateText.SetColor(uiSystem.PositiveColor);
    }
}

UIProfileWindowHistoryGroup::UIProfileWindowHistoryGroup() : battleButton(Attach<BattleButton>("battleButton")) {}

void UIProfileWindowHistoryGroup::Init(UIProfileWindowModel& model) {
    UIProfileWindowGroupBase::Init(model);
    // Hidden until the reply decides between the rows and the message.
    noHistoryGroup.SetActive(false);
    // A reply that comes after the window has closed is dropped with the wait.
    loading += LoadHistory();
}

Task<> UIProfileWindowHistoryGroup::LoadHistory() {
    const auto items = co_await windowModel->GetHistoryModels();
    ShowHistory(items);
}

void UIProfileWindowHistoryGroup::ShowHistory(const std::optional<std::vector<UIHistoryItemModel>>& items) {
    // An absent list means that the history could not be had, and an empty one that there are no
    // battles. Both show the group, each with its own text.
    const bool empty = !items || items->empty();
    noHistoryGroup.SetActive(empty);
    noHistoryText.SetKey(items ? "window_profile_history_empty" : "window_profile_history_unavailable");
    // The exchange runs only when the history is empty, so the flag is set just when the button is
    // really initialised, and a second call does not initialise it again.
    if (empty && !std::exchange(battleButtonInited, true)) battleButton.Init();
    if (!items) return;
    for (const UIHistoryItemModel& item : *items) {
        auto& view = historyViewTemplate.Create<UIHistoryView>(historyViewAnchor);
        view.Init(item);
        // Remembered so that Deinit can remove the rows. Nothing here removes earlier ones, so a
        // second call in one opening would add to them.
        historyViews.push_back(&view);
    }
}

void UIProfileWindowHistoryGroup::OnShow() {
    UISystem::Instance().ToggleDoll(false);
}

void UIProfileWindowHistoryGroup::Deinit() {
    // Ended first, so that a late reply cannot add rows once the old ones are gone.
    loading.Clear();
    // Undoes only an Init that took place and resets the flag for the next opening.
    if (std::exchange(battleButtonInited, false)) battleButton.Deinit();
    for (UIHistoryView* view : std::exchange(historyViews, {})) {
        // Each row is shut down before its root is removed; the list was emptied by the exchange,
        // so no pointer to a removed row remains.
        view->Deinit();
        view->Root().Remove();
    }
}

}  // namespace Tavrin::Ostra::Client
