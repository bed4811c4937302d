/*
 * Checks, through the local server's API, how weapons, skins and clothing are upgraded, bought,
 * rented and worn. Steps go out as a route with a JSON body: Ok yields the reply and Refused the
 * error status, where 402 marks something still to be paid and 409 a request that the account's
 * state forbids. Edit changes the stored account directly to reach a level or a balance, and the
 * server's clock is moved by hand so that timed steps need no waiting. Steps within a test build
 * on one another, since money, upgrades and purchases persist between calls.
 */
#include "tests/local_server/server_test.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

using Arsenal = ServerTest;

constexpr char Hornet[] = "5c7fb666554e4807047b7af7";

TEST_F(Arsenal, AnUpgradeCostsMoneyAndTimeAndTheTimeCanBeBought) {
    const std::string weapon = Text("{'weaponId':$0}", Ok("get_model")["arsenal"]["weapons"][0]["_id"]);
    // Asks the server anew on each call, so the same expression shows the grade before and after
    // the clock moves.
    const auto gradeInBattle = [&] { return Ok("get_self_user_battle_model")["weapons"][0]["currentGrade"]; };
    EXPECT_EQ(Refused("speedup_weapon", weapon), 409);

    EXPECT_EQ(Ok("upgrade_weapon", weapon)["money"], Literal("{'Silver':1100}"));
    EXPECT_EQ(Refused("upgrade_weapon", weapon), 409);
    EXPECT_EQ(gradeInBattle(), 0);
    // Time alone completes the upgrade: no request is sent between the two readings of the grade.
    server.Clock.Advance(1min);
    EXPECT_EQ(gradeInBattle(), 1);

    Ok("upgrade_weapon", weapon);
    // Six minutes leave this upgrade still running, so there is time left to buy; with nothing
    // running the same request got 409 above.
    server.Clock.Advance(6min);
    const Json update = Ok("speedup_weapon", weapon)["update"];
    EXPECT_EQ(update["money"], Literal("{'Gold':96}"));
    EXPECT_EQ(update["speedUppedWeapon"]["currentGrade"], 2);
    // The update carries -1 in a number that the request did not change, so a client must not take
    // it for a value.
    for (const char* unchanged : {"level", "experience", "retentionWiseRewarded"}) EXPECT_EQ(update[unchanged], -1);
    EXPECT_EQ(Refused("upgrade_weapon", weapon), 402);
}

TEST_F(Arsenal, AWeaponComesWearingItsStandardSkinAndCanAlwaysGoBackToIt) {
    const Json weapons = Ok("get_model")["arsenal"]["weapons"];
    for (const Json& weapon : weapons.Items()) {
        EXPECT_FALSE(weapon["currentSkinId"].AsString().empty()) << weapon["contentId"].AsString();
        EXPECT_EQ(weapon["availableSkins"][0], weapon["currentSkinId"]);
    }
    // A weapon had before skins came with it.
    Edit([](Account& account) {
        for (auto& weapon : account.model.arsenal.weapons) {
            // Both fields are cleared, so the request below has to put the standard skin back in
            // the list as well as accept it.
            weapon.availableSkins.clear();
            weapon.currentSkinId.clear();
        }
    });
    const std::string standard = Text("{'weaponContentId':$0,'weaponSkinContentId':'skin_hornet_standard'}", Hornet);
    EXPECT_EQ(Ok("set_weapon_skin", standard)["update"]["weaponSkins"][0]["availableSkins"],
              Literal("['skin_hornet_standard']"));
    EXPECT_EQ(
        Refused("set_weapon_skin", Text("{'weaponContentId':$0,'weaponSkinContentId':'skin_hornet_dune'}", Hornet)),
        409);
}

TEST_F(Arsenal, AWeaponIsBoughtOnceAndReplacesTheEquippedOneOfItsType) {
    const std::string viper = "{'storeItemId':'store_viper'}";
    Edit([](Account& account) { account.model.money[MoneyType::Gold] = 700; });
    // 700 Gold covers the price of 300, so it is the level that refuses the purchase; raising it
    // to 7 below lets the same request through.
    EXPECT_EQ(Refused("purchase_item", viper), 409);
    EXPECT_EQ(Refused("equip_weapon", "{'weaponContentId':'weapon_viper'}"), 409);

    Edit([](Account& account) { account.model.level = 7; });
    const Json bought = Ok("purchase_item", viper);
    EXPECT_EQ(bought["weapons"][0]["contentId"], "weapon_viper");
    EXPECT_EQ(bought["money"], Literal("{'Gold':400}"));
    // The 400 Gold left would pay the 300 again, so the refusal comes from already owning the
    // weapon.
    EXPECT_EQ(Refused("purchase_item", viper), 409);

    const Json equipped = Ok("equip_weapon", "{'weaponContentId':'weapon_viper'}")["update"]["equippedWeapons"];
    EXPECT_EQ(equipped[0], "weapon_viper");
    // The count stays at five because the new weapon takes the place of one instead of joining the
    // list.
    EXPECT_EQ(equipped.Items().size(), 5U);
    const std::string slot = "{'bagIndex':0,'slotIndex':$0,'weaponId':$1}";
    Ok("set_weapon_slot", Text(slot, 0, bought["weapons"][0]["_id"]));
    // One weapon cannot fill two slots of the same bag.
    EXPECT_EQ(Refused("set_weapon_slot", Text(slot, 1, bought["weapons"][0]["_id"])), 409);
}

// The battle puts the first weapon of the loadout in hand, so the one the player equipped last leads it.
TEST_F(Arsenal, TheWeaponEquippedLastIsTheFirstOneTakenIntoBattle) {
    const auto firstInBattle = [&] { return Ok("get_self_user_battle_model")["weapons"][0]["contentId"]; };
    EXPECT_EQ(firstInBattle(), Hornet);
    const Json equipped = Ok("equip_weapon", "{'weaponContentId':'weapon_breaker'}")["update"]["equippedWeapons"];
    // The new weapon goes to the front and the previous leader moves to second place; equipping
    // that one again brings it back to the front.
    EXPECT_EQ(equipped,
              Literal("['weapon_breaker',$0,'weapon_ranger','weapon_wren','5d5ec1d50d00ac3a9085582a']", Hornet));
    EXPECT_EQ(firstInBattle(), "weapon_breaker");
    Ok("equip_weapon", Text("{'weaponContentId':$0}", Hornet));
    EXPECT_EQ(firstInBattle(), Hornet);
}

TEST_F(Arsenal, ARentTakesAnAdvertLastsOneBattleAndThenCoolsDown) {
    const std::string viper = "{'weaponContentId':'weapon_viper'}";
    Edit([](Account& account) { account.model.level = 7; });
    EXPECT_EQ(Refused("rent_weapon", viper), 402);
    WatchAdvert();
    // The second advert stays unspent through the battle. That makes the later refusal a 409 for
    // the cool-down, not a 402, and lets the rent after five hours succeed without another advert.
    WatchAdvert();
    const Json update = Ok("rent_weapon", viper)["update"];
    EXPECT_EQ(update["equippedWeapons"][0], "weapon_viper");
    EXPECT_EQ(Refused("upgrade_weapon", Text("{'weaponId':$0}", update["weapon"]["_id"])), 409);

    Fight();
    // The result names the weapon that takes over from the rented one, and the next battle model
    // already leads with it.
    EXPECT_EQ(Ok("get_battle_result")["body"]["rent"][0]["currentWeaponContentId"], Hornet);
    EXPECT_EQ(Ok("get_self_user_battle_model")["weapons"][0]["contentId"], Hornet);
    EXPECT_EQ(Refused("rent_weapon", viper), 409);
    server.Clock.Advance(5h);
    Ok("rent_weapon", viper);
}

TEST_F(Arsenal, OnlyOwnedSkinsItemsAndColoursAreWorn) {
    const std::string skin = Text("{'weaponContentId':$0,'weaponSkinContentId':'skin_hornet_frost'}", Hornet);
    EXPECT_EQ(Refused("set_weapon_skin", skin), 409);
    EXPECT_EQ(Refused("soft_purchase", "{'storeItemId':'store_viper_frost'}"), 409);
    EXPECT_EQ(Refused("soft_purchase", "{'storeItemId':'store_hornet_ember'}"), 409);
    EXPECT_EQ(Ok("soft_purchase", "{'storeItemId':'store_hornet_frost'}")["update"]["weaponSkins"][0]["availableSkins"],
              Literal("['skin_hornet_standard','skin_hornet_frost']"));
    Ok("set_weapon_skin", skin);

    const std::string dress = "update_customization_active_items";
    // The cap belongs to another outfit, owned or not.
    Edit([](Account& account) { account.model.money[MoneyType::Silver] = 5000; });
    Ok("soft_purchase", "{'storeItemId':'store_helmet_cap'}");
    EXPECT_EQ(Refused(dress, "{'activeItems':['5cb9cf28180b06286ce9c260','head_dark','helmet_cap']}"), 409);

    // The helmet wears the outfit's colours: one bought for the outfit is the helmet's too.
    const std::string dyed =
        "{'activeItems':['5cb9cf28180b06286ce9c260','head_dark','5cc059dc93b1f20afc3d3f4b'],"
        "'colorindices':{'5cb9cf28180b06286ce9c260':1,'5cc059dc93b1f20afc3d3f4b':1}}";
    EXPECT_EQ(Refused(dress, dyed), 409);
    // Buying this one colour makes the request refused just above acceptable unchanged, for the
    // outfit and the helmet together.
    Ok("soft_purchase", "{'storeItemId':'store_outfit_recruit_1'}");
    Ok(dress, dyed);
    EXPECT_EQ(Ok("get_self_user_battle_model")["colorindices"]["5cc059dc93b1f20afc3d3f4b"], 1);
    // Index 2 was not bought. Only the helmet asks for it here, so the helmet's colour is checked
    // even when the outfit's is not sent.
    EXPECT_EQ(Refused(dress,
                      "{'activeItems':['5cb9cf28180b06286ce9c260','head_dark','5cc059dc93b1f20afc3d3f4b'],"
                      "'colorindices':{'5cc059dc93b1f20afc3d3f4b':2}}"),
              409);
}

}  // namespace

}  // namespace Tavrin::Ostra::LocalServer
