// The action bar of the arsenal's store for the selected weapon: buy, equip, modify, or rent it for an advert.
#pragma once

#include <memory>

#include "client/ui_shared/widgets/ui_locked_view.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window_model.h"
#include "client/ui_store/widgets/ui_price_button.h"

namespace Tavrin::Ostra::Client {

// Its handlers outlive a new Init, which the purchase itself causes, and end when the window cancels them.
class UIArsenalStoreButtonsView final : public ui::View {
public:
    void Init(UIArsenalStoreWindowModel& model, std::shared_ptr<UIWeaponModel> weapon);
    void Deinit();

    ui::Button& ApplyButton() const { return applyButton; }
    // What the store's hint points at: equipping a weapon the player has, or buying one that is open to him; nothing
    // for a weapon locked by level.
    ui::Button* MainAction() const;

private:
    enum class Layout { AlreadyBought, NotBought, Locked, Rented };

    void SetLayout(Layout layout);
    void RefreshRent();
    void OnModify() const;
    Task<> OnBuy();
    Task<> OnApply();
    Task<> OnRent();

    ui::Button& modifyButton = Find<ui::Button>("modifyButton");
    ui::Button& modifyButtonAlternative = Find<ui::Button>("modifyButtonAlternative");
    UIPriceButton& buyButton = Attach<UIPriceButton>("buyButton");
    ui::Button& applyButton = Find<ui::Button>("applyButton");
    ui::Button& lockedButton = Find<ui::Button>("lockedButton");
    ui::Button& rentButton = Find<ui::Button>("rentButton");
    ui::Element& rentButtonForeground = Find("rentButtonForeground");
    ui::Element& rentRegularText = Find("rentRegularText");
    ui::Element& rentedText = Find("rentedText");
    ui::Text& rentCooldownText = Find<ui::Text>("rentCooldownText");
    UILockedView& lockedView = Attach<UILockedView>("lockedView");
    ui::Text& applyButtonLabel = applyButton.Label();

    std::shared_ptr<UIArsenalStoreWindowModel> windowModel;
    std::shared_ptr<UIWeaponModel> uiWeaponModel;
    DisposableGroup disposable;
    bool isInited = false;
};

}  // namespace Tavrin::Ostra::Client
