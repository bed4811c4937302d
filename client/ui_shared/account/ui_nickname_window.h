// Lets the player change the nickname, checking it while it is typed.
#pragma once

#include <string>

#include "client/core/state_machine/game_system.h"
#include "client/core/ui_framework/ui_window.h"
#include "engine/ui/widgets/text_field.h"

namespace Tavrin::Ostra::Client {

class UINicknameWindowModel final : public UIWindowModelAsync {
public:
    enum class NicknameValidationResult { OK, InvalidLength, InvalidCharset, ContainsBannedWords };

    explicit UINicknameWindowModel(IGameSystemLocator& locator);

    std::string Nickname() const;
    static NicknameValidationResult ValidateName(std::string_view nickname);
    static bool ContainsBannedWord(std::string_view nickname);

    // Whether the server took it.
    Task<bool> SetNickname(std::string nickName);
    // Forgets the login and starts again as a new user.
    void ResetUser() const;

private:
    MetaModel& metaModel;
    MetaSystem& metaSystem;
    ConnectionWatcherSystem& connectionWatcherSystem;
};

class UINicknameWindow final : public UIWindowAsync<UINicknameWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::NicknameWindow;
    static constexpr std::string_view Layout = "windows/nickname";

private:
    using Result = UINicknameWindowModel::NicknameValidationResult;

    void OnWindowOpen(UINicknameWindowModel& model) override;
    void OnWindowClose() override { nickNameField.Blur(); }
    bool ValidateName();
    void ShowWarning(Result result);
    Task<> OnSetNicknameButtonClicked();

    ui::TextField& nickNameField = Find<ui::TextField>("nickNameField");
};

}  // namespace Tavrin::Ostra::Client
