// Window 44: one outfit in detail, with or without its helmet and pack, and in which colour. On an owned outfit the
// changes are kept; on one tried on before buying, nothing is.
#pragma once

#include "client/core/ui_framework/ui_window.h"
#include "client/core/ui_framework/widgets/ui_panel_switcher.h"
#include "client/lobby_scene/lobby_doll_input.h"
#include "client/ui_store/customization/ui_customization_models.h"
#include "client/ui_store/customization/ui_customization_views.h"
#include "client/ui_store/widgets/ui_money_header_widget.h"

namespace Tavrin::Ostra::Client {

// The panel with the outfit's views. Each slot has two views, one for wearing nothing and one for
// wearing the item, and Refresh sets both from the stash, so no field here records what is worn.
class UICustomizationEditPanelDrawer final : public UIPanelDrawer<UICustomizationTab, UICustomizationEditWindowModel> {
public:
    void Init(UICustomizationEditWindowModel& model) override;
    void Deinit() override;
    UICustomizationTab GetPanelType() const override { return UICustomizationTab::Emotions; }

    const UICustomizationColorsView& ColorsView() const { return colorsView; }

private:
    void Refresh();
    // Rebuilds the colour views alone and sets no selection; callers do that afterwards.
    void ReloadViews();
    int GetCurrentColorIndex() const;
    std::vector<UICustomizationColorModel> GetColorModels(const CustomizationItemContentDataDocument& outfit,
                                                          const std::vector<int>& boughtIndices) const;
    // Reads the stash, so it is called after the change it should store.
    void SaveCostumeGroup();
    void OnDropRequested(CustomizationType type);
    void OnEquipRequested(const std::optional<std::string>& itemId);
    // Both purchase handlers take their argument by value, since they go on using it after waiting
    // for the reply.
    Task<> OnPurchaseEquipRequested(std::optional<std::string> itemId);
    void OnActionRequested(const UICustomizationColorModel& color);
    Task<> OnPurchaseRequested(UICustomizationColorModel color);
    const CustomizationItemContentDataDocument* ActiveOutfit() const;

    UICustomizationEquipmentView& dropHelmetView = Attach<UICustomizationEquipmentView>("dropHelmetView");
    UICustomizationEquipmentView& equipHelmetView = Attach<UICustomizationEquipmentView>("equipHelmetView");
    UICustomizationEquipmentView& dropBackView = Attach<UICustomizationEquipmentView>("dropBackView");
    UICustomizationEquipmentView& equipBackView = Attach<UICustomizationEquipmentView>("equipBackView");
    UICustomizationColorsView& colorsView = Attach<UICustomizationColorsView>("colorsView");
    // Holds what Init subscribed to. Deinit clears it, so a later Init does not leave two handlers
    // on one signal.
    DisposableGroup disposable;
};

// Hosts the panel, the money header and the view that passes input on to the lobby's doll. The
// choices sit in the model's stash, and the window itself deals with opening, leaving and closing.
class UICustomizationEditWindow final : public UIWindowAsync<UICustomizationEditWindowModel> {
public:
    static constexpr UIWindowId Id = UIWindowId::CustomizationEditWindow;
    static constexpr std::string_view Layout = "windows/customization_edit";

    const UICustomizationEditPanelDrawer& Panel() const { return customizationEditPanelDrawer; }

private:
    void OnWindowOpen(UICustomizationEditWindowModel& model) override;
    void OnWindowClose() override;
    void OnBack() override;
    // Waits for the back logic and then returns to the customization window; ClosingWindowHandler
    // starts the same logic but neither waits nor moves to another window.
    Task<> BackButtonReactionHandler();
    void ClosingWindowHandler();

    UIMoneyHeaderWidget& headerWidget = Attach<UIMoneyHeaderWidget>("headerWidget");
    LobbyDollActionSenderView& senderView = Attach<LobbyDollActionSenderView>("senderView");
    UICustomizationEditPanelDrawer& customizationEditPanelDrawer =
        Attach<UICustomizationEditPanelDrawer>("customizationEditPanelDrawer");
};

}  // namespace Tavrin::Ostra::Client
