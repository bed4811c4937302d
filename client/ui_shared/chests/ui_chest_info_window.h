// Tells what a chest can hold.
#pragma once

#include <string>

#include "client/core/ui_framework/ui_window.h"

namespace Tavrin::Ostra::Client {

// Carries only the key and not the text, so that the window can translate it anew.
class UIChestInfoWindowModel final : public UIWindowModelAsync {
public:
    explicit UIChestInfoWindowModel(std::string itemCode) : ItemCode(std::move(itemCode)) {}

    // The key of the description.
    const std::string ItemCode;
};

class UIChestInfoWindow final : public UIWindowAsync<UIChestInfoWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::ChestInfoWindow;
    static constexpr std::string_view Layout = "windows/chest_info";

private:
    void OnWindowOpen(UIChestInfoWindowModel& model) override;
    void ShowLines();

    ui::Element& itemLines = Find("itemLines");
    // Copied once for each line of the description, with itemLines as the parent.
    ui::Template itemLine = FindTemplate("itemLine");
    // Set from the model before the first ShowLines, which reads it again at every change of
    // language.
    std::string itemCode;
};

}  // namespace Tavrin::Ostra::Client
