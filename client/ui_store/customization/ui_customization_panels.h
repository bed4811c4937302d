// The two tabs of the customization window: the heads, and the outfits with their buying, trying on and editing.
#pragma once

#include "client/core/ui_framework/widgets/ui_panel_switcher.h"
#include "client/ui_store/customization/ui_customization_models.h"
#include "client/ui_store/customization/ui_customization_views.h"

namespace Tavrin::Ostra::Client {

using UICustomizationPanelDrawer = UIPanelDrawer<UICustomizationTab, UICustomizationWindowModel>;

// A tapped head goes straight into the stash; this tab sends no request of its own and has no
// subscription to CustomizationChanged.
class UICustomizationSkinsPanelDrawer final : public UICustomizationPanelDrawer {
public:
    void Init(UICustomizationWindowModel& model) override;
    void Deinit() override;
    void OpenPanel() override;
    void ClosePanel() override;
    UICustomizationTab GetPanelType() const override { return UICustomizationTab::Skins; }

    const UICustomizationSkinsView& SkinsView() const { return skinsView; }

private:
    void Refresh();

    // Bound once at construction: the same view serves each opening, and Refresh replaces only the
    // cards in it.
    UICustomizationSkinsView& skinsView = Attach<UICustomizationSkinsView>("skinsView");
    // Cleared in Deinit but not in ClosePanel, so a panel that is opened again still hears its
    // cards.
    DisposableGroup disposable;
};

// Unlike the heads, these cards depend on what the user owns and can afford, so the tab also
// rebuilds itself on CustomizationChanged.
class UICustomizationOutfitPanelDrawer final : public UICustomizationPanelDrawer {
public:
    void Init(UICustomizationWindowModel& model) override;
    void Deinit() override;
    void OpenPanel() override;
    void ClosePanel() override;
    UICustomizationTab GetPanelType() const override { return UICustomizationTab::Outfit; }

    const UICustomizationItemsView& ItemsView() const { return itemsView; }

private:
    // Must follow Init, which sets the window model that it reads.
    void Refresh();
    void OnActionRequested(const UICustomizationItemModel& item);
    Task<> OnBuyRequested(UICustomizationItemModel item);
    void OpenEditWindow(const UICustomizationItemModel& item, bool fakeChange);

    UICustomizationItemsView& itemsView = Attach<UICustomizationItemsView>("itemsView");
    DisposableGroup disposable;
};

// Holds a drawer for Skins and one for Outfit; Emotions has none here. A new drawer needs its own
// GetPanelType value and a place in GetPanels.
class UICustomizationPanelSwitcher final : public UIPanelSwitcher<UICustomizationTab, UICustomizationWindowModel> {
public:
    const UICustomizationSkinsPanelDrawer& SkinsPanel() const { return skinsPanel; }
    const UICustomizationOutfitPanelDrawer& OutfitPanel() const { return outfitPanel; }

private:
    // The addresses are those of the attached drawers, not of copies.
    std::vector<Panel*> GetPanels() override { return {&skinsPanel, &outfitPanel}; }

    UICustomizationSkinsPanelDrawer& skinsPanel = Attach<UICustomizationSkinsPanelDrawer>("skinsPanel");
    UICustomizationOutfitPanelDrawer& outfitPanel = Attach<UICustomizationOutfitPanelDrawer>("outfitPanel");
};

}  // namespace Tavrin::Ostra::Client
