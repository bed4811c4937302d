// Offers the weapon that lies nearest, with its power set against the player's own weapon of that type.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "client/battle_hud/battle_hud_view_base.h"
#include "client/core/ui_framework/ui_widget.h"

namespace Tavrin::Ostra::Client {

class BattleProxySystem;
class PlayerSelfModel;
class WeaponDropItemView;
struct WeaponContentDataDocument;

// The colour of a weapon's rarity.
Color QualityColorOf(const WeaponContentDataDocument& weapon);

// Holds one offer at a time. Hide only switches the root off, and the next Show overwrites the old
// contents.
class UIBattleWeaponCollectView final : public ui::View {
public:
    // The name is passed as a text key. Without a current power neither arrow shows.
    void Show(const WeaponContentDataDocument& weapon, const std::string& nameKey, int powerCount,
              std::optional<int> currentWeaponPower);
    void Hide() { Root().SetActive(false); }

private:
    ui::Text& weaponName = Find<ui::Text>("weaponName");
    ui::Image& weaponIcon = Find<ui::Image>("weaponIcon");
    ui::Text& powerCountText = Find<ui::Text>("powerCountText");
    ui::Element& arrowUpImage = Find("arrowUpImage");
    ui::Element& arrowDownImage = Find("arrowDownImage");
    ui::Element& rarityImage = Find("rarityImage");
};

// Listens only between OnShown and OnHidden. Init must come before the first showing, because
// OnShown reads the player.
class UIBattleEquipementCollect final : public UIWidget<BattleHUDViewBase> {
public:
    void Init(std::shared_ptr<PlayerSelfModel> player, BattleProxySystem& gateway);

private:
    void OnShown() override;
    void OnHidden() override { disposable.Clear(); }
    // An empty handle means that no drop is near, and hides the offer.
    void Offer(const Handle<WeaponDropItemView>& drop);
    // Does nothing without a drop nearby, or while a medkit or a grenade is in use.
    void Collect();

    UIBattleWeaponCollectView& uiBattleWeaponCollectView = Attach<UIBattleWeaponCollectView>("collectWeaponButton");
    std::shared_ptr<PlayerSelfModel> playerSelf;
    Handle<BattleProxySystem> battleProxySystem;
};

}  // namespace Tavrin::Ostra::Client
