// Purchases, chests, offers, and the rewards for payments and adverts that the outside services have reported.
#include "common/meta_records/arsenal_records.h"
#include "common/meta_records/store_records.h"
#include "local_server/meta/battles.h"
#include "local_server/meta/holdings.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// A request that repeats a purchase already made gets that purchase's reply, and pays nothing.
template <class Reply>
std::optional<Reply> PastReply(const UserCall& call, const std::optional<std::string>& purchaseId) {
    if (!purchaseId) return std::nullopt;
    const PastPurchase* past = FindBy(call.User.recentPurchases, *purchaseId, &PastPurchase::purchaseId);
    if (!past) return std::nullopt;
    return FromJsonValue<Reply>(past->reply);
}

// Files the reply under its purchase id so that `PastReply` can find it, then hands it back
// unchanged. Callers reach it only after the ledger has done its work, so a purchase refused on
// the way leaves no reply to repeat.
template <class Reply>
Reply Remember(const UserCall& call, const std::optional<std::string>& purchaseId, Reply reply) {
    constexpr std::size_t Kept = 16;
    // Without an id a repeat can't be told from a new purchase, so nothing is kept.
    if (!purchaseId) return reply;
    auto& purchases = call.User.recentPurchases;
    purchases.push_back({*purchaseId, ToJsonValue(reply)});
    // New purchases go to the back, so the front is the oldest: the seventeenth pushes out the
    // first, whose id is unknown from then on.
    if (purchases.size() > Kept) purchases.erase(purchases.begin());
    return reply;
}

MetaRewardResponse PurchaseItem(const UserCall& call, const MetaPurchaseItemRequest& request) {
    if (auto past = PastReply<MetaRewardResponse>(call, request.purchaseId)) return *past;
    Ledger ledger(call);
    ledger.Buy(call.Named<StoreItemContentDataCollection>(request.storeItemId));
    return Remember(call, request.purchaseId, ledger.Direct);
}

// The goods are asked for in a second request. If that one was lost, paying again costs nothing.
void PayForOffer(const UserCall& call, Ledger& ledger, const CustomOfferContentDataDocument& offer,
                 const Prices& prices) {
    // A reference, so the assignment at the end is what moves the offer on: from Open to Paid
    // here, and from Paid to Taken in `TakeCustomOfferReward`.
    OfferStage& stage = StageOf(call, offer);
    Require(stage != OfferStage::Taken, "The offer is bought already");
    // An offer that is already Paid skips this and passes with no charge. The stage changes only
    // after `Pay` has returned.
    if (stage == OfferStage::Open) ledger.Pay(prices);
    stage = OfferStage::Paid;
}

// An item that a custom offer links to is only paid for here, and its goods come with
// `TakeCustomOfferReward`; any other item is bought and delivered at once by `Buy`.
MetaUniversalResponse SoftPurchase(const UserCall& call, const MetaSoftPurchaseRequest& request) {
    if (auto past = PastReply<MetaUniversalResponse>(call, request.purchaseId)) return *past;
    const auto& item = call.Named<StoreItemContentDataCollection>(request.storeItemId);
    const auto* offer =
        FindBy(*call.Content.Lists().customoffers, item._id, &CustomOfferContentDataDocument::storeItemLink);
    Ledger ledger(call);
    offer ? PayForOffer(call, ledger, *offer, item.prices) : ledger.Buy(item);
    return Remember(call, request.purchaseId, ledger.Universal);
}

MetaCustomOfferListResponse GetCustomOfferList(const UserCall& call) {
    const std::int64_t period = call.Content.Rules().customOfferPeriod;
    MetaCustomOfferListResponse reply;
    if (!IsFeatureOpen(call, FeatureType::CustomOffer)) return reply;
    for (const CustomOfferContentDataDocument& offer : *call.Content.Lists().customoffers) {
        // An offer that is paid for but not collected is still listed as not taken, so the client
        // can ask for its goods. The last value is the end of the current period, its start plus
        // one length, and is the same for every offer.
        reply.offers.push_back(
            {offer._id, StageOf(call, offer) == OfferStage::Taken, PeriodStart(call.Now, period) + period});
    }
    return reply;
}

MetaUniversalResponse TakeCustomOfferReward(const UserCall& call, const MetaTakeCustomOfferRewardRequest& request) {
    const auto& offer = call.Named<CustomOfferContentDataCollection>(request.customOfferId);
    OfferStage& stage = StageOf(call, offer);
    Require(stage == OfferStage::Paid, "The offer is not paid for", Status::Unpaid);
    // Moved on before the goods are granted; a second request then finds Taken and is refused.
    stage = OfferStage::Taken;
    return Ledger(call).Grant(offer.products).Universal;
}

MetaUniversalResponse OpenChest(const UserCall& call, const MetaOpenChestRequest& request) {
    const auto* chest = FindBy(call.Model.chests, request.chestIID, &MetaModelResponse::Chest::_id);
    Require(chest != nullptr, "The chest is not owned");
    // Looked up before the erase below: `chest` points into that same list and must not be read
    // afterwards.
    const auto& content = call.Named<ChestContentDataCollection>(chest->contentId);
    std::erase_if(call.Model.chests, [&](const auto& each) { return each._id == request.chestIID; });

    Ledger ledger(call);
    ledger.OpenChest(content);
    ledger.Universal.update.removedChestId = request.chestIID;
    return ledger.Universal;
}

// Twice in each hour of the clock: once free, once for an advert.
MetaUniversalResponse OpenDailyChest(const UserCall& call) {
    const auto last = call.Model.dailyChest.value_or(MetaModelResponse::DailyChest());
    // Whole hours are compared, not the time since the last chest: after one at 10:59, the count
    // is back to 0 at 11:00. After two at 10:05 and 10:10, a third at 10:50 finds 2 and is
    // refused.
    const int opened = call.Now / HourMs > last.useTimer / HourMs ? 0 : last.useCounter;
    Require(opened < 2, TakenAlreadyError);
    if (opened == 1) SpendAdvert(call);

    Ledger ledger(call);
    ledger.OpenChest(call.Named<ChestContentDataCollection>(call.Content.MetaSettings().dailyChestContentId));
    // One assignment writes both the player's stored state and the copy in the reply, so the two
    // agree.
    ledger.Universal.update.dailyChest = call.Model.dailyChest = {opened + 1, call.Now};
    return ledger.Universal;
}

// The request names no item: what is delivered comes from the user's own list of paid items.
MetaRewardResponse CheckHardPurchase(const UserCall& call) {
    Require(!call.User.paidBankItems.empty(), "No payment has arrived", Status::Unpaid);
    return Ledger(call).DeliverPaidItems().Direct;
}

// The bank's advert gold is counted here too, so that a changed client cannot take more of it.
void CountBankAdvertGold(const UserCall& call) {
    const ServerRules& rules = call.Content.Rules();
    LimitedUses& uses = call.User.bankAdvertGold.In(PeriodStart(call.Now, DayMs));
    Require(uses.count < rules.bankAdvertDailyLimit, "No more advert gold today", Status::Conflict);
    // The first use of a day needs no wait, however late the last one was the day before. Later
    // ones must be a full interval apart, and a use exactly one interval later passes. Both checks
    // come before the count, so a refused request uses nothing up.
    Require(uses.count == 0 || call.Now - uses.lastUse >= rules.bankAdvertInterval, "The advert gold is not ready",
            Status::Conflict);
    ++uses.count;
    uses.lastUse = call.Now;
}

MetaRewardResponse CheckAdvertReward(const UserCall& call, const MetaCheckAdvertRequest& request) {
    const AdvertView* found = FindBy(call.User.unclaimedViews, request.viewId, &AdvertView::vi);
    Require(found != nullptr, "No such advert was watched", Status::Unpaid);
    // A copy, because the erase below destroys the element that `found` points to, and the view is
    // still needed to choose the reward.
    const AdvertView view = *found;
    // The view is used up before its reward is given, so asking again with the same id finds
    // nothing.
    std::erase_if(call.User.unclaimedViews, [&](const AdvertView& each) { return each.vi == view.vi; });

    if (view.at == "Marathon") return TakeMarathonDay(call, view.ml, view.mi, AdvertState::Watched);
    if (view.at == "Battle") return DoubleLastBattle(call).Direct;
    // The daily limit and the interval apply only to the bank window's item; other adverts go
    // straight to the grant.
    if (view.aid == call.Content.MetaSettings().bankWindowAdvertItemId) CountBankAdvertGold(call);
    return Ledger(call).Grant(call.Named<AdvertItemContentDataCollection>(view.aid).products).Direct;
}

MetaUniversalResponse GetAdvertReward(const UserCall& call, const MetaGetAdvertRewardRequest& request) {
    const auto& item = call.Named<AdvertItemContentDataCollection>(request.advertItemId);
    SpendAdvert(call);
    if (item._id == call.Content.MetaSettings().bankWindowAdvertItemId) CountBankAdvertGold(call);
    return Ledger(call).Grant(item.products).Universal;
}

// Only reports: the missed earnings stay as they are until `ConfirmDelayedBooster` takes them, so
// asking repeatedly gives the same answer while nothing else changes.
MetaCheckDelayedBoosterResponse CheckDelayedBooster(const UserCall& call) {
    const Earnings& missed = call.User.missedBonus;
    const bool due = missed.battles >= call.Content.Rules().battlesBeforeBoosterOffer && !ActiveBooster(call) &&
                     IsFeatureOpen(call, FeatureType::Booster);
    return {{}, due, {{"experience", missed.experience}, {"silver", missed.silver}}};
}

MetaUniversalResponse ConfirmDelayedBooster(const UserCall& call, const MetaConfirmDelayedBoosterRequest& request) {
    const auto& booster = call.Named<BoosterContentDataCollection>(request.boosterId);
    // Emptied whether the player accepts or declines, so the count towards the next offer starts
    // again from nothing.
    const Earnings missed = std::exchange(call.User.missedBonus, {});
    if (!request.accepted) return {};

    // Compared by address: the active booster must be the very content record that the request
    // names. With no active booster the pointer is null and fails as well.
    Require(ActiveBooster(call) == &booster, "The booster is not paid for", Status::Unpaid);
    Ledger ledger(call);
    if (missed.battles > 0) ledger.Grant(missed);
    ledger.Universal.reward.simpleBooster = call.Model.simpleBooster;
    return ledger.Universal;
}

}  // namespace

// Handlers come in two shapes, with a request record and without one, and `Add` takes both.
void AddStoreRoutes(Routes& routes) {
    routes.Add(MetaApiPurchaseItem, PurchaseItem);
    routes.Add(MetaApiSoftPurchase, SoftPurchase);
    routes.Add(MetaApiGetCustomOfferList, GetCustomOfferList);
    routes.Add(MetaApiTakeCustomOfferReward, TakeCustomOfferReward);
    routes.Add(MetaApiOpenChest, OpenChest);
    routes.Add(MetaApiOpenDailyChest, OpenDailyChest);
    routes.Add(MetaApiCheckHardPurchase, CheckHardPurchase);
    routes.Add(MetaApiCheckAdvertReward, CheckAdvertReward);
    routes.Add(MetaApiGetAdvertReward, GetAdvertReward);
    routes.Add(MetaApiCheckDelayedBooster, CheckDelayedBooster);
    routes.Add(MetaApiConfirmDelayedBooster, ConfirmDelayedBooster);
}

}  // namespace Tavrin::Ostra::LocalServer
