/*
 * Checks a nickname on the device and sends it to the server. Each edit of the field runs
 * ValidateName, which picks one result, and ShowWarning turns that into a warning and the state of
 * the button. A press of the button or a submit from the field checks the name again before
 * SetNickname awaits the server, and the window closes only on success. The reset button takes
 * another path: it closes the window and clears the stored login.
 */
#include "client/ui_shared/account/ui_nickname_window.h"

#include <algorithm>
#include <cctype>

#include "client/core/content/content_system.h"
#include "client/core/localization/localization_system.h"
#include "client/core/ui_framework/ui_system.h"
#include "client/meta_client/meta_system.h"
#include "client/meta_client/model/meta_model.h"
#include "client/ui_shared/front_door/connection_watcher_system.h"
#include "common/content/settings_content.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

OSTRA_WINDOW(UINicknameWindow);

namespace {

constexpr std::size_t MinLength = 3;
// Taken from the request's own type, so that the window and the request cannot drift apart on the
// limit.
constexpr std::size_t MaxLength = MetaNicknameRequest::MaxLength;

// The limits count 16-bit units, so a character outside the basic plane is two.
std::size_t LengthOf(std::u32string_view characters) {
    // Three characters of which one lies above 0xFFFF count as 3 + 1 = 4.
    return characters.size() + std::ranges::count_if(characters, [](char32_t letter) { return letter > 0xFFFF; });
}

bool IsAllowed(char32_t letter) {
    // The test against 0x80 has to come first: std::isalnum is undefined for values outside
    // unsigned char, and letters beyond ASCII are not allowed here anyway.
    return (letter < 0x80 && std::isalnum(static_cast<int>(letter))) || letter == '[' || letter == ']' || letter == '_';
}

}  // namespace

UINicknameWindowModel::UINicknameWindowModel(IGameSystemLocator& locator)
    : metaModel(locator.GetSystem<MetaModel>()),
      metaSystem(locator.GetSystem<MetaSystem>()),
      connectionWatcherSystem(locator.GetSystem<ConnectionWatcherSystem>()) {}

std::string UINicknameWindowModel::Nickname() const {
    return metaModel.UserNickname.Get();
}

UINicknameWindowModel::NicknameValidationResult UINicknameWindowModel::ValidateName(std::string_view nickname) {
    using enum NicknameValidationResult;
    const std::u32string characters = DecodeUtf8(nickname);
    // The first failed test decides the warning, so the order matters: "a!" is reported for its
    // length, and only "ab!", which is long enough, for its characters.
    if (LengthOf(characters) < MinLength || LengthOf(characters) > MaxLength) return InvalidLength;
    if (!std::ranges::all_of(characters, IsAllowed)) return InvalidCharset;
    return ContainsBannedWord(nickname) ? ContainsBannedWords : OK;
}

// The server's own test, so that a name the window lets through is not refused there for a word.
bool UINicknameWindowModel::ContainsBannedWord(std::string_view nickname) {
    return GetContent<NicknameWordRestrictionsContentDataCollection>().Bans(nickname);
}

Task<bool> UINicknameWindowModel::SetNickname(std::string nickName) {
    // Held in a named variable so that it lasts through the await; a temporary would be gone
    // before the request was sent.
    const auto busy = Busy();
    co_return (co_await metaSystem.ChangeNickname(nickName)).Success();
}

void UINicknameWindowModel::ResetUser() const {
    // Cleared before the connection is reset, so that whatever follows the reset finds no old
    // login.
    metaModel.ClearCredentials();
    connectionWatcherSystem.ResetState(false);
}

void UINicknameWindow::OnWindowOpen(UINicknameWindowModel& model) {
    OnClick("setNicknameButton", [this] { OnSetNicknameButtonClicked(); });
    whileOpen += nickNameField.Submitted.Subscribe([this] { OnSetNicknameButtonClicked(); });
    // The reset button is optional in the layout, so it is looked for before a handler is tied to
    // it.
    if (Root().TryFind("resetUserButton")) {
        OnClick("resetUserButton", [this, &model] {
            CloseWindow();
            model.ResetUser();
        });
    }

    nickNameField.Value.Set(model.Nickname());
    whileOpen += nickNameField.Value.Subscribe([this] { ValidateName(); });
    // Comes last, so that the window opens without a warning and with the button enabled, even if
    // the present name would fail. The press still checks it.
    ShowWarning(Result::OK);
}

bool UINicknameWindow::ValidateName() {
    const Result result = UINicknameWindowModel::ValidateName(nickNameField.Value.Get());
    ShowWarning(result);
    return result == Result::OK;
}

void UINicknameWindow::ShowWarning(Result result) {
    Find("invalidLengthWarningText").SetActive(result == Result::InvalidLength);
    Find("invalidCharsetWarningText").SetActive(result == Result::InvalidCharset);
    Find("bannedWordsWarningText").SetActive(result == Result::ContainsBannedWords);
    // A name that would be refused offers no main action.
    Find("setNicknameButton").SetInteractable(result == Result::OK);
}

Task<> UINicknameWindow::OnSetNicknameButtonClicked() {
    // A submit from the field does not pass through the button, so a disabled button alone would
    // not stop a bad name or a second request while one is running.
    if (Model().AsyncState.Get() || !ValidateName()) co_return;
    if (co_await Model().SetNickname(nickNameField.Value.Get())) {
        CloseWindow();
    } else {
        UISystem::Instance().ShowNotification(Localize("window_nickname_refused"), true);
    }
}

}  // namespace Tavrin::Ostra::Client
