// The panel in which the player picks a language, or leaves it to the device.
#pragma once

#include <string>
#include <vector>

#include "client/core/state_machine/game_system.h"
#include "common/content/content_enums.h"
#include "engine/ui/widgets.h"

namespace Tavrin::Ostra::Client {

struct LanguageChoice {
    LocalizationLanguage Language;
    std::string LocalizationCode;  // The key of its caption.
};

class UISettingsLanguageDrawer;

class UISettingsLanguageChooser final : public ui::View {
public:
    UISettingsLanguageChooser();

    // Applies the stored choice at once. The first language stands in for a stored one that is not offered.
    void Init(const std::vector<LocalizationLanguage>& languages, LocalizationLanguage systemLanguage,
              UserLocalSettingsSystem& settings);
    void Deinit();
    void Show();
    void Hide() { Root().SetActive(false); }

    Subject<LanguageChoice> Applied;

private:
    void AddDrawer(LanguageChoice choice);
    UISettingsLanguageDrawer& GetActiveDrawer() const;
    void Select(UISettingsLanguageDrawer& drawer);
    void ApplyButtonHandler();

    ui::Element& list = Find("languages");
    ui::Template drawerTemplate = FindTemplate("language");
    UserLocalSettingsSystem* userLocalSettingsSystem = nullptr;
    std::vector<UISettingsLanguageDrawer*> drawers;  // The automatic one is last.
    UISettingsLanguageDrawer* selectedLanguageDrawer = nullptr;
    DisposableGroup clicks;
};

}  // namespace Tavrin::Ostra::Client
