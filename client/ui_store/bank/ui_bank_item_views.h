// The cards of the bank, one kind for each way of paying: real money, free, an advert, or the game's currencies.
#pragma once

#include <memory>

#include "client/ui_store/bank/ui_bank_window_model.h"
#include "client/ui_store/widgets/ui_store_card.h"

namespace Tavrin::Ostra::Client {

// Attached to a copy of widgets/store_card. Its one button is the purchase; a press raises Clicked with the entry.
class UIBankItemViewBase : public UIStoreCard {
public:
    void Init(UIBankWindowModel& model, UIBankItemModel item);
    void Deinit() { DeinitInternal(); }

    const UIBankItemModel& ItemModel() const { return itemModel; }

    Subject<UIBankItemModel> Clicked;

protected:
    virtual void InitInternal();
    virtual void DeinitInternal() { disposable.Clear(); }
    void RaiseClicked() { Clicked.Emit(itemModel); }
    // Follows the language with these texts of the entry's document.
    void ShowTexts(const std::string& nameCode, const std::string& amountCode, const std::string& amountTitleCode,
                   const std::string& pictureResourceId, bool light);

    UIBankWindowModel* windowModel = nullptr;
    UIBankItemModel itemModel;
    DisposableGroup disposable;
};

// Paid packs of gold, and the premium booster: the store's price on the button.
class UIBankItemGoldView final : public UIBankItemViewBase {
    void InitInternal() override;
};

class UIBankItemPremiumView final : public UIBankItemViewBase {
    void InitInternal() override;
};

class UIBankItemFreeGoldView final : public UIBankItemViewBase {
    void InitInternal() override;
};

// Silver, suites and sales: the price button, which leads to the bank's other tab when the price cannot be paid.
class UIBankItemCommonView : public UIBankItemViewBase {
protected:
    void InitInternal() override;
    void DeinitInternal() override;
};

// A chest; its info button tells what is inside. One that was paid for and not opened is opened for free.
class UIBankItemChestView final : public UIBankItemCommonView {
    void InitInternal() override;
};

// Gold for an advert, a few times a day. The button marks the use and starts the advert.
class UIBankItemAdvertGoldView final : public UIBankItemViewBase {
    void InitInternal() override;
    void UpdateView();
};

// The daily chest, free or for an advert.
class UIBankItemAdvertChestView final : public UIBankItemViewBase {
    void InitInternal() override;
    void UpdateView();
};

}  // namespace Tavrin::Ostra::Client
