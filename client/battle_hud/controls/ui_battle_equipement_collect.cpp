/*
 * Offers the nearest weapon drop while the view is shown, and asks the gateway for it when the
 * offer is pressed. Init only stores the player and the gateway; OnShown starts the two
 * subscriptions and OnHidden ends them. A change of the nearest drop goes to Offer, which works
 * out both powers and fills in the button. A press goes to Collect, which sends the drop's
 * DropGuid and changes nothing in the player's model itself.
 */
#include "client/battle_hud/controls/ui_battle_equipement_collect.h"

#include "client/battle_actors/presentation/weapon_drop_item_view.h"
#include "client/battle_hud/controls/consumable_guard.h"
#include "client/battle_model/gateway/battle_proxy_system.h"
#include "client/battle_model/model/player_self_model.h"
#include "client/core/content/content_system.h"
#include "client/core/resources/resource_system.h"
#include "client/meta_features/arsenal/parameter_system.h"
#include "common/content/weapon_content.h"

namespace Tavrin::Ostra::Client {
namespace {

// The grade is an index from zero. An index past the list makes at() throw, and so does a negative
// grade, which the cast turns into a huge one.
int PowerAt(const WeaponContentDataDocument& weapon, int grade) {
    return TruncateToInt(
        RequireParameter(weapon.grades.at(static_cast<size_t>(grade)).parameters, ParameterType::TotalPower));
}

}  // namespace

Color QualityColorOf(const WeaponContentDataDocument& weapon) {
    const QualityContentDataDocument* const quality = ParameterSystem::GetQualityContent(weapon.qualityType);
    // Missing quality content, or a colour that cannot be parsed, gives the default Color and no
    // error.
    return quality ? Color::Parse(quality->qualityColorHex).value_or(Color()) : Color();
}

void UIBattleWeaponCollectView::Show(const WeaponContentDataDocument& weapon, const std::string& nameKey,
                                     int powerCount, std::optional<int> currentWeaponPower) {
    ResourceSystem::Instance().SetPictureAsync(weaponIcon, weapon.weaponOrthoPictureId);
    powerCountText.SetText(std::to_string(powerCount));
    weaponName.SetKey(nameKey);
    rarityImage.SetColor(QualityColorOf(weapon));
    // With 300 of one's own, an offer of 350 shows the up arrow and one of 250 the down arrow.
    // Equal powers, or no own weapon of the type, show neither.
    arrowUpImage.SetActive(currentWeaponPower && *currentWeaponPower < powerCount);
    arrowDownImage.SetActive(currentWeaponPower && powerCount < *currentWeaponPower);
    Root().SetActive(true);
}

void UIBattleEquipementCollect::Init(std::shared_ptr<PlayerSelfModel> player, BattleProxySystem& gateway) {
    playerSelf = std::move(player);
    battleProxySystem = gateway;
}

void UIBattleEquipementCollect::OnShown() {
    const auto& nearest = playerSelf->EquipementCollectorModel.NearWeaponDropsInTrigger;
    disposable += nearest.Subscribe([this](const Handle<WeaponDropItemView>& drop) { Offer(drop); });
    disposable += uiBattleWeaponCollectView.Root().Pointer().Pressed.Subscribe([this] { Collect(); });
}

void UIBattleEquipementCollect::Offer(const Handle<WeaponDropItemView>& drop) {
    if (!drop) return uiBattleWeaponCollectView.Hide();
    const WeaponDropItemModel& item = drop->WeaponDropItemModel;
    const WeaponContentDataDocument& weapon = GetContent<WeaponContentDataCollection>().GetValue(item.WeaponContentId);

    std::optional<int> ownPower;
    for (const auto& own : playerSelf->WeaponsModel.Weapons) {
        // The first own weapon of the type sets the power; later ones are passed over.
        if (!ownPower && own->Content().weaponType == weapon.weaponType)
            ownPower = PowerAt(own->Content(), own->CurrentGrade);
    }
    uiBattleWeaponCollectView.Show(weapon, item.WeaponName, PowerAt(weapon, item.Grade), ownPower);
}

void UIBattleEquipementCollect::Collect() {
    // Read again at the press, so the request names the drop that is nearest now.
    const Handle<WeaponDropItemView> drop = playerSelf->EquipementCollectorModel.NearWeaponDropsInTrigger.Get();
    if (!drop || IsUsingConsumable(playerSelf->ConsumableItemsModel)) return;
    battleProxySystem->CollectWeaponDrop(std::string(drop->WeaponDropItemModel.DropGuid));
}

}  // namespace Tavrin::Ostra::Client
