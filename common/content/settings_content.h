// The two single-document lists that configure the meta game: its settings and the words banned from nicknames.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/content/content_data_collection.h"
#include "common/content/content_enums.h"

namespace Tavrin::Ostra::Client {

// The one document that holds the settings of the meta game. MetaSettingsContentDataCollection
// reads it through OnlyDocument(), so a new setting needs a field here, its name in the field list
// below and an accessor there for callers to read it by.
struct MetaSettingsContentDataDocument : ContentDataDocument {
    bool maintenance = false;
    std::vector<LocalizationLanguage> availableLanguages;
    float tooltipShowTime = 0;
    // Ids are plain text here, and this struct does not check that they lead to a document, so a
    // reader must be ready for an id that is empty or finds nothing.
    std::string mainWindowAdvertItemId;
    std::string bankWindowAdvertItemId;
    std::string positiveColorHex;
    std::string negativeColorHex;
    int matchmakerQueueSize = 0;
    // The two platforms have addresses of their own, for rating as well as for upgrading. Nothing
    // here picks one, so the caller chooses by the platform it runs on.
    std::string rateUsAndroidUrl;
    std::string rateUsIOSUrl;
    std::string upgradeAndroidUrl;
    std::string upgradeIOSUrl;
    int rateUsBattlesCount = 0;
    int rateUsConsecutiveVictoriesCount = 0;
    std::string lobbyAdvertTimerId;
    std::string faqUrl;
    std::string policyUrl;
    std::string facebookCommunityUrl;
    std::string twitterCommunityUrl;
    std::string vkCommunityUrl;
    std::string instagramCommunityUrl;
    std::string youtubeCommunityUrl;
    int nicknameLength = 0;
    std::vector<std::string> startTasks;
    // Maps from product keys, which StoreProductContentDataDocument explains, so one reward can
    // hold several products. An empty map is a reward of nothing.
    Products ratingReward;
    Products ratingSupportReward;
    std::string fallbackRegion;
    engine::OrderedMap<std::string, std::string> regionsMap;  // country to flag
    std::int64_t notificationDelay = 0;
    std::int64_t secondNotificationDelay = 0;
    std::string dailyChestContentId;
    std::int64_t dailyChestInterval = 0;
    std::vector<FeatureType> visibleFeatures;
    int singlePlayerPointsLimit = 0;
    int singlePlayerLevelLimit = 0;
    // Zero is the default of both overrides, and a plain int cannot tell a setting that is absent
    // from one stored as zero.
    int singlePlayerModeTimeOverride = 0;
    int singlePlayerModeLimitOverride = 0;
    // From a weapon slot to the weapon types listed for it. A slot can be absent or have an empty
    // list, so look it up rather than take an entry for granted. The spelling recurs in the field
    // list and in the accessor, and a rename has to touch all of them.
    engine::OrderedMap<WeaponSlotType, std::vector<WeaponType>> slotAllowenceMap;
    std::vector<StoreItemCategory> bankAllowedCategories;
    // Keyed by level index and not by position, so levels may be left out: with tasks for 0 and 3,
    // a search for 1 finds nothing.
    engine::OrderedMap<int, std::string> leadingTasks;  // level index to the task that guidance leads to
    std::string xpPictureResourceId;
    std::string delayedOfferId;
    std::int64_t rentNotificationCooldownTime = 0;
    std::string battleRewardAdvertTimerId;
    std::string battleRewardOfferId;
    float oldPriceRatio = 0;
    DERIVED_RECORD_FIELDS(ContentDataDocument, maintenance, availableLanguages, tooltipShowTime, mainWindowAdvertItemId,
                          bankWindowAdvertItemId, positiveColorHex, negativeColorHex, matchmakerQueueSize,
                          rateUsAndroidUrl, rateUsIOSUrl, upgradeAndroidUrl, upgradeIOSUrl, rateUsBattlesCount,
                          rateUsConsecutiveVictoriesCount, lobbyAdvertTimerId, faqUrl, policyUrl, facebookCommunityUrl,
                          twitterCommunityUrl, vkCommunityUrl, instagramCommunityUrl, youtubeCommunityUrl,
                          nicknameLength, startTasks, ratingReward, ratingSupportReward, fallbackRegion, regionsMap,
                          notificationDelay, secondNotificationDelay, dailyChestContentId, dailyChestInterval,
                          visibleFeatures, singlePlayerPointsLimit, singlePlayerLevelLimit,
                          singlePlayerModeTimeOverride, singlePlayerModeLimitOverride, slotAllowenceMap,
                          bankAllowedCategories, leadingTasks, xpPictureResourceId, delayedOfferId,
                          rentNotificationCooldownTime, battleRewardAdvertTimerId, battleRewardOfferId, oldPriceRatio)
};

struct NicknameWordRestrictionsDataDocument : ContentDataDocument {
    // The words are searched for as parts of the nickname, not as whole words: once both are
    // folded, a stored "bad" is found in "xbady". One hit is enough, so neither the order of the
    // list nor a repeated word changes the answer, and an empty list bans nothing.
    std::vector<std::string> bannedWords;
    DERIVED_RECORD_FIELDS(ContentDataDocument, bannedWords)
};

// Gives read access to the settings, one accessor to a setting. Nothing is cached: each call goes
// to the document again through OnlyDocument(). Numbers and flags are returned by value; strings,
// lists and maps are returned as references into the document, so they must not be kept longer
// than this collection, and a caller that needs one for longer has to copy it.
class MetaSettingsContentDataCollection final : public SingleDocumentCollection<MetaSettingsContentDataDocument> {
public:
    using SingleDocumentCollection::SingleDocumentCollection;

    bool Maintenance() const { return OnlyDocument().maintenance; }
    const std::vector<LocalizationLanguage>& AvailableLanguages() const { return OnlyDocument().availableLanguages; }
    float TooltipShowTime() const { return OnlyDocument().tooltipShowTime; }
    const std::string& MainWindowAdvertItemId() const { return OnlyDocument().mainWindowAdvertItemId; }
    const std::string& BankWindowAdvertItemId() const { return OnlyDocument().bankWindowAdvertItemId; }
    const std::string& PositiveColorHex() const { return OnlyDocument().positiveColorHex; }
    const std::string& NegativeColorHex() const { return OnlyDocument().negativeColorHex; }
    int MatchmakerQueueSize() const { return OnlyDocument().matchmakerQueueSize; }
    const std::string& RateUsAndroidUrl() const { return OnlyDocument().rateUsAndroidUrl; }
    const std::string& RateUsIOSUrl() const { return OnlyDocument().rateUsIOSUrl; }
    const std::string& UpgradeAndroidUrl() const { return OnlyDocument().upgradeAndroidUrl; }
    const std::string& UpgradeIOSUrl() const { return OnlyDocument().upgradeIOSUrl; }
    int RateUsBattlesCount() const { return OnlyDocument().rateUsBattlesCount; }
    int RateUsConsecutiveVictoriesCount() const { return OnlyDocument().rateUsConsecutiveVictoriesCount; }
    const std::string& LobbyAdvertTimerId() const { return OnlyDocument().lobbyAdvertTimerId; }
    const std::string& FaqUrl() const { return OnlyDocument().faqUrl; }
    const std::string& PolicyUrl() const { return OnlyDocument().policyUrl; }
    const std::string& FacebookCommunityUrl() const { return OnlyDocument().facebookCommunityUrl; }
    const std::string& TwitterCommunityUrl() const { return OnlyDocument().twitterCommunityUrl; }
    const std::string& VkCommunityUrl() const { return OnlyDocument().vkCommunityUrl; }
    const std::string& InstagramCommunityUrl() const { return OnlyDocument().instagramCommunityUrl; }
    const std::string& YoutubeCommunityUrl() const { return OnlyDocument().youtubeCommunityUrl; }
    int NicknameLength() const { return OnlyDocument().nicknameLength; }
    const Products& RatingReward() const { return OnlyDocument().ratingReward; }
    const Products& RatingSupportReward() const { return OnlyDocument().ratingSupportReward; }
    const std::string& FallbackRegion() const { return OnlyDocument().fallbackRegion; }
    // Returned whole, so the caller does the search and handles a country that is not in the map.
    // FallbackRegion() is a separate setting, and this accessor does not turn to it.
    const engine::OrderedMap<std::string, std::string>& RegionsMap() const { return OnlyDocument().regionsMap; }
    std::int64_t NotificationDelay() const { return OnlyDocument().notificationDelay; }
    std::int64_t SecondNotificationDelay() const { return OnlyDocument().secondNotificationDelay; }
    const std::string& DailyChestContentId() const { return OnlyDocument().dailyChestContentId; }
    std::int64_t DailyChestInterval() const { return OnlyDocument().dailyChestInterval; }
    const std::vector<FeatureType>& VisibileFeatures() const { return OnlyDocument().visibleFeatures; }
    int SinglePlayerPointsLimit() const { return OnlyDocument().singlePlayerPointsLimit; }
    int SinglePlayerLevelLimit() const { return OnlyDocument().singlePlayerLevelLimit; }
    int SinglePlayerModeTimeOverride() const { return OnlyDocument().singlePlayerModeTimeOverride; }
    int SinglePlayerModeLimitOverride() const { return OnlyDocument().singlePlayerModeLimitOverride; }
    const engine::OrderedMap<WeaponSlotType, std::vector<WeaponType>>& SlotAllowenceMap() const {
        return OnlyDocument().slotAllowenceMap;
    }
    const std::vector<StoreItemCategory>& BankAllowedCategories() const { return OnlyDocument().bankAllowedCategories; }
    const engine::OrderedMap<int, std::string>& LeadingTasks() const { return OnlyDocument().leadingTasks; }
    const std::string& XpPictureResourceId() const { return OnlyDocument().xpPictureResourceId; }
    const std::string& DelayedOfferId() const { return OnlyDocument().delayedOfferId; }
    std::int64_t RentNotificationCooldownTime() const { return OnlyDocument().rentNotificationCooldownTime; }
    const std::string& BattleRewardAdvertTimerId() const { return OnlyDocument().battleRewardAdvertTimerId; }
    const std::string& BattleRewardOfferId() const { return OnlyDocument().battleRewardOfferId; }
    float OldPriceRatio() const { return OnlyDocument().oldPriceRatio; }
};

// Holds the one document of banned words and checks nicknames against it. The words are read from
// the document and folded again at each check, so there is no second, prepared list to keep in
// step with the stored one.
class NicknameWordRestrictionsContentDataCollection final
    : public SingleDocumentCollection<NicknameWordRestrictionsDataDocument> {
public:
    using SingleDocumentCollection::SingleDocumentCollection;

    // The list as stored, before any folding. To test a nickname use Bans(), since a plain
    // comparison with these words misses look-alike letters.
    const std::vector<std::string>& BannedWords() const { return OnlyDocument().bannedWords; }
    // Whether a banned word is in it as a reader sees it, whatever the width, the case or the script of its letters. A
    // word is used as it is stored, so one stored with a capital bans nothing.
    bool Bans(std::string_view nickname) const;
};

}  // namespace Tavrin::Ostra::Client
