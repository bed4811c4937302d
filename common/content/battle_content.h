// The content that tunes battles: game settings, locations, modes, event points, offline variants and bots.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/content/battle_enums.h"
#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

// GrenadeDamage picks one of the two factors by distance, multiplies the maximum damage by it and
// cuts the result to a whole number: 90 at a factor of 0.5 gives 45.
struct GameGrenadeData {
    int grenade_Max_Damage = 0;
    float grenade_Splash_eRange = 0;  // CoeffxRange_0 applies within this distance, CoeffxRange_1 beyond it
    // GrenadeDamage does not read this, so a caller that wants an outer limit has to compare the
    // distance itself before asking for damage.
    float grenade_Splash_Range = 0;
    int grenade_Duration = 0;  // milliseconds from the throw to the detonation
    float CoeffxRange_0 = 0;
    float CoeffxRange_1 = 0;
    // A new member has to be named here as well, or code that walks the record's fields will pass
    // it by.
    RECORD_FIELDS(grenade_Max_Damage, grenade_Splash_eRange, grenade_Splash_Range, grenade_Duration, CoeffxRange_0,
                  CoeffxRange_1)
};

// PlanHeal reads the three medkitTick fields together, so a change to one of them alters the size
// or the spacing of the healing steps.
struct GamePlayerData {
    // PlanHeal does not use this; the spacing of its steps comes from medkitTickPeriod alone.
    int medkitDuration = 0;
    float speed = 0;
    float crouchDebug = 0;  // share of speed lost while crouching
    float scopeDebuff = 0;  // share of speed lost while aiming
    float runBuff = 0;
    float runBuffForwardProjection = 0;
    float jumpForce = 0;
    float selfCamTime = 0;       // seconds
    float killCamTime = 0;       // seconds
    // Divided by the step count and cut to a whole number: 60 over 5 steps restores 12 at each.
    float medkitTickPower = 0;   // health that one medkit restores in all
    // Divided by the gaps between steps, one fewer than the steps: 3000 with 4 steps leaves 1000
    // between them.
    float medkitTickPeriod = 0;  // milliseconds over which the steps are spread
    // A value below 1 is treated as 1 by PlanHeal, so a count left at 0 still gives one step that
    // carries the whole tick power.
    float medkitTickCount = 0;
    float runFov = 0;
    GameGrenadeData grenadeData;
    RECORD_FIELDS(medkitDuration, speed, crouchDebug, scopeDebuff, runBuff, runBuffForwardProjection, jumpForce,
                  selfCamTime, killCamTime, medkitTickPower, medkitTickPeriod, medkitTickCount, runFov, grenadeData)
};

struct GameRoomData {
    float roomBeginAfterTime = 0;
    RECORD_FIELDS(roomBeginAfterTime)
};

// The settings collection below reads its values through OnlyDocument, so they are meant to stand
// in a single document and not be spread over several.
struct GameSettingsContentDataDocument : ContentDataDocument {
    std::string requiredClientVersion;
    std::string selfPlayerPrefabResourceId;
    std::string otherPlayerPrefabResourceId;
    std::string bulletImpactResourceId;
    std::string bloodBulletImpactResourceId;
    std::string trailImpactResourceId;
    // Holds the grenade data too, so one call of the collection's GamePlayerData reaches both.
    GamePlayerData gamePlayerData;
    GameRoomData gameRoomData;
    int pointsToExperienceFactor = 0;
    // A currency that the content does not list has no entry, so a lookup must allow for that.
    engine::OrderedMap<MoneyType, int> pointsToCurrencyFactorMap;
    float maxGeneralSensitivity = 0;
    float maxScopeSensitivity = 0;
    int botsHPLimit = 0;
    int botsARLimit = 0;
    int playerARLimit = 0;
    std::string battleGrenadeBankItem;  // a store item
    std::string battleMedkitBankItem;   // a store item
    DERIVED_RECORD_FIELDS(ContentDataDocument, requiredClientVersion, selfPlayerPrefabResourceId,
                          otherPlayerPrefabResourceId, bulletImpactResourceId, bloodBulletImpactResourceId,
                          trailImpactResourceId, gamePlayerData, gameRoomData, pointsToExperienceFactor,
                          pointsToCurrencyFactorMap, maxGeneralSensitivity, maxScopeSensitivity, botsHPLimit,
                          botsARLimit, playerARLimit, battleGrenadeBankItem, battleMedkitBankItem)
};

struct BattleLocationContentDataDocument : ContentDataDocument {
    std::string nameCode;
    std::string iconResourceId;
    // GetByPrefabName compares with this. Where two locations share a scene, the one earlier in
    // the list is found, so the list's order matters.
    std::string prefabResourceName;  // the name of its scene
    DERIVED_RECORD_FIELDS(ContentDataDocument, nameCode, iconResourceId, prefabResourceName)
};

struct BattleModeContentDataDocument : ContentDataDocument {
    std::string nameCode;
    // The key for GetByType, which returns the first match; a second mode of the same type can be
    // reached only in other ways.
    BattleModeType type{};
    float modeTime = 0;
    float modeLimit = 0;  // the score that ends the battle
    DERIVED_RECORD_FIELDS(ContentDataDocument, nameCode, type, modeTime, modeLimit)
};

struct BattleEventContentDataDocument : ContentDataDocument {
    // The key of eventTypeMap. The empty initialiser gives the value 0, which is
    // BattleEvent_FirstBlood and not None, so a document whose type was never set counts as first
    // blood.
    BattleEvent type{};
    int points = 0;
    DERIVED_RECORD_FIELDS(ContentDataDocument, type, points)
};

// Refers to its location and mode by id only, so the reader has to look up both and handle an id
// that leads nowhere.
struct SingleBattleVariantContentDataDocument : ContentDataDocument {
    std::string nameCode;
    std::string battleLocationId;
    std::string battleModeId;
    DERIVED_RECORD_FIELDS(ContentDataDocument, nameCode, battleLocationId, battleModeId)
};

// The nested records follow the nesting of the content, and each has its own field list so that it
// can be read as a record in its own right.
struct DefaultBotContentDataDocument : ContentDataDocument {
    struct Customization {
        std::vector<std::string> activeItems;
        RECORD_FIELDS(activeItems)
    };

    struct Weapon {
        std::string contentId;
        // BulletDamage counts grades from zero, so the default is the first grade, and a weapon
        // with three grades takes 0 to 2.
        int currentGrade = 0;
        RECORD_FIELDS(contentId, currentGrade)
    };

    struct Arsenal {
        std::vector<Weapon> weapons;
        RECORD_FIELDS(weapons)
    };

    std::string nickname;
    Customization customization;
    Arsenal arsenal;
    DERIVED_RECORD_FIELDS(ContentDataDocument, nickname, customization, arsenal)
};

// Each accessor reads the document anew and keeps no copy. The strings and the player data come
// back as references into that document, so copy whatever has to outlive it.
class GameSettingsContentDataCollection final : public SingleDocumentCollection<GameSettingsContentDataDocument> {
public:
    using SingleDocumentCollection::SingleDocumentCollection;

    int BotsARLimit() const { return OnlyDocument().botsARLimit; }
    int BotsHPLimit() const { return OnlyDocument().botsHPLimit; }
    int PlayerARLimit() const { return OnlyDocument().playerARLimit; }
    const std::string& BulletImpactResourceId() const { return OnlyDocument().bulletImpactResourceId; }
    const std::string& BloodBulletImpactResourceId() const { return OnlyDocument().bloodBulletImpactResourceId; }
    const std::string& TrailImpactResourceId() const { return OnlyDocument().trailImpactResourceId; }
    float MaxGeneralSensitivity() const { return OnlyDocument().maxGeneralSensitivity; }
    float MaxScopeSensitivity() const { return OnlyDocument().maxScopeSensitivity; }
    // The return type is qualified because the method's own name hides the struct inside this
    // class.
    const Client::GamePlayerData& GamePlayerData() const { return OnlyDocument().gamePlayerData; }
    const std::string& BattleGrenadeBankItem() const { return OnlyDocument().battleGrenadeBankItem; }
    const std::string& BattleMedkitBankItem() const { return OnlyDocument().battleMedkitBankItem; }
};

class BattleLocationContentDataCollection final : public ContentDataCollection<BattleLocationContentDataDocument> {
public:
    using ContentDataCollection::ContentDataCollection;

    // The first location with that scene, or null.
    const BattleLocationContentDataDocument* GetByPrefabName(const std::string& name) const;
};

class BattleModeContentDataCollection final : public ContentDataCollection<BattleModeContentDataDocument> {
public:
    using ContentDataCollection::ContentDataCollection;

    // The first mode of that type, or null.
    const BattleModeContentDataDocument* GetByType(BattleModeType type) const;
};

// Unlike the two collections above, this one builds an index up front, so a lookup by event does
// not walk the list.
class BattleEventContentDataCollection final : public ContentDataCollection<BattleEventContentDataDocument> {
public:
    explicit BattleEventContentDataCollection(std::vector<BattleEventContentDataDocument> list);

    // Null when there is none.
    const BattleEventContentDataDocument* GetByEventType(BattleEvent eventType) const;

private:
    // Does not own the documents; they have to stay where they are for as long as the map is used.
    std::map<BattleEvent, const BattleEventContentDataDocument*> eventTypeMap;
};

using SingleBattleVariantContentDataCollection = ContentDataCollection<SingleBattleVariantContentDataDocument>;
using DefaultBotContentDataCollection = ContentDataCollection<DefaultBotContentDataDocument>;

}  // namespace Tavrin::Ostra::Client
