// The enumerations that content and server records carry. Their numbers travel in JSON: add members only at the end.
#pragma once

namespace Tavrin::Ostra::Client {

// A value-initialised field holds the member numbered 0, which is None here and so reads as unset.
enum class BankItemType { None, Consumable, NonConsumable, Subscription };

enum class BattleModeType { SoloDM, TeamDM, CTP, Tutorial };

enum class ConsumableType { None, Grenade, Medkit, Armor };

enum class CustomizationType { None, Outfit, Skin, Hair, Helmet, Backpack };

enum class HitZoneType { None, Body, Head, Other };

// There is no None: a value-initialised MoneyType is Gold, so an unset field can't be told from a
// real one.
enum class MoneyType { Gold, Silver };

enum class OfferType { None, DelayedBooster };

// Zero is Common, so a document that leaves its quality at the default counts as Common.
enum class QualityType { Common, Uncommon, Epic, Legendary };

enum class SkinViewType { FirstPerson, ThirdPerson };

enum class TaskCategory { None, Common, Cyclic, Daily };

enum class WeaponHandPoint { None, Left, Right };

enum class WeaponReloadType { None, Barrel, Single };

enum class WeaponSlotType { None, First, Second, Third };

enum class StoreItemCategory { None, Gold, Silver, Chest, Premium, Suite, Sale, FreeGold, AdvertGold, AdvertChest };

// The numbers follow from the order alone, from None at 0 to BattlePassUpgrade at 11; a member put
// in between would shift those after it.
enum class StoreProductType {
    None,
    Weapon,
    Money,
    Consumable,
    Customization,
    Chest,
    Booster,
    Contract,
    OutfitColor,
    WeaponSkin,
    BattlePass,
    BattlePassUpgrade
};

// The order is not grouped by kind: LightMelee is 1 and HardMelee 11, with Grenade and MedKit at 8
// and 9 between AR and SR. Sorting the members would change their numbers.
enum class WeaponType { None, LightMelee, Pistol, ShGun, SMG, Rifle, MG, AR, Grenade, MedKit, SR, HardMelee };

enum class FeatureType {
    Arsenal,
    Tasks,
    Rating,
    FreeChest,
    FreeGold,
    Marathon,
    IndividualMarathon,
    Profile,
    Bank,
    Battle,
    BattleAdvert,
    TasksFirst,
    Friends,
    Clans,
    Mail,
    Video,
    Booster,
    Contract,
    BattleSeason,
    CustomOffer,
    AdvertGold,
    AdvertChest
};

enum class ParameterType {
    Damage,
    FireRate,
    FireRate_Fake,
    ReloadingTime,
    AmmoInBarrel,
    Range_0,
    Range_1,
    Range_2,
    CoeffxRange_0,
    CoeffxRange_1,
    CoeffxRange_2,
    Accuracy,
    Accuracy_Fake,
    SlipAngle,
    ScopeFov,
    TotalPower,
    DamagePerSec,
    Damage_Fake,
    eRange_Fake,
    Accuracy_reversed_in_scope,
    Accuracy_reversed_out_scope
};

enum class LocalizationLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    // A second name for the same number, 18. It takes no number of its own, so Icelandic is still
    // 19. A switch can't have a case for both names.
    Hugarian = Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    // Unknown is 42 because of its place. A new language has to go after it, or that number would
    // pass to the new one.
    Unknown
};

}  // namespace Tavrin::Ostra::Client
