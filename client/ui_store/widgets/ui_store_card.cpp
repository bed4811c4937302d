/*
 * Fills the parts of a store card one setter at a time, hiding a part whose text is empty so that
 * reused cards show no leftovers.
 */
#include "client/ui_store/widgets/ui_store_card.h"

#include "client/core/localization/localization_system.h"
#include "client/core/resources/resource_system.h"
#include "engine/data/text.h"

namespace Tavrin::Ostra::Client {

void UIStoreCard::SetPicture(const std::string& pictureResourceId) {
    ResourceSystem::Instance().SetPictureAsync(picture, pictureResourceId);
}

void UIStoreCard::SetAmount(std::string_view text) {
    amountText.SetText(text);
    amountText.SetActive(!text.empty());
}

void UIStoreCard::SetStateLine(std::string_view text) {
    stateLine.SetText(text);
    stateLine.SetActive(!text.empty());
    // Either line alone keeps the row, so both setters work it out again.
    stateRow.SetActive(stateLine.IsActive() || oldPriceLine.IsActive());
}

void UIStoreCard::SetOldPrice(std::string_view text) {
    oldPrice.SetText(text);
    oldPriceLine.SetActive(!text.empty());
    stateRow.SetActive(stateLine.IsActive() || oldPriceLine.IsActive());
}

void UIStoreCard::SetLocked(bool locked, int levelIndex) {
    lockedShade.SetActive(locked);
    // The index counts from 0 and players read from 1: index 4 is shown as level 5. Unlocking
    // leaves the old text under the hidden shade.
    if (locked) lockedText.SetText(Format(Localize("item_locked_level"), levelIndex + 1));
}

}  // namespace Tavrin::Ostra::Client
