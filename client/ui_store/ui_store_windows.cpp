/*
 * Gathers the windows of the arsenal, customization, the bank and its offers into one vector of
 * templates, each made from its window class by `Window::Of`. The entries name the classes as
 * types, so adding a window takes both an include of its header and an entry in the list.
 */
#include "client/ui_store/ui_store_windows.h"

#include "client/ui_store/arsenal/ui_arsenal_modify_window.h"
#include "client/ui_store/arsenal/ui_arsenal_store_window.h"
#include "client/ui_store/arsenal/ui_arsenal_window.h"
#include "client/ui_store/arsenal/ui_upgrade_weapon_window.h"
#include "client/ui_store/bank/ui_bank_window.h"
#include "client/ui_store/bank/ui_custom_offers.h"
#include "client/ui_store/bank/ui_offer_windows.h"
#include "client/ui_store/bank/ui_purchase_windows.h"
#include "client/ui_store/customization/ui_customization_edit_window.h"
#include "client/ui_store/customization/ui_customization_window.h"

namespace Tavrin::Ostra::Client {

std::vector<UIWindowTemplate> UIStoreWindows() {
    using Window = UIWindowTemplate;
    // Built anew on each call and returned by value, so a caller can change its vector without
    // affecting later calls.
    return {
        // Arsenal
        Window::Of<UIArsenalWindow>(),
        Window::Of<UIArsenalStoreWindow>(),
        Window::Of<UIArsenalModifyWindow>(),
        Window::Of<UIUpgradeWeaponWindow>(),

        // Customization
        Window::Of<UICustomizationWindow>(),
        Window::Of<UICustomizationEditWindow>(),

        // Bank and offers
        Window::Of<UIBankWindow>(),
        Window::Of<UIConfirmPurchaseWindow>(),
        Window::Of<UICurrencyWindow>(),
        Window::Of<UIOfferWindow>(),
        Window::Of<UIOfferPopupWindow>(),
        Window::Of<UICustomOfferRotatorWindow>(),
    };
}

}  // namespace Tavrin::Ostra::Client
