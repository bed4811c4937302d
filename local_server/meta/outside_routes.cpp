// Where the store and the advert networks report. They hold no login token: a report is believed when it is signed
// with the secret that they share with this server, and the user id in its payload names the account.
#include <fmt/format.h>

#include "common/meta_records/store_records.h"
#include "local_server/log/outside_text.h"
#include "local_server/log/refusal_log.h"
#include "local_server/meta/progress.h"
#include "local_server/meta/routes.h"
#include "sdk/local/outside_records.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr std::size_t MaxUnclaimedViews = 16;

// An unsigned report is either a forgery or a network that holds another secret than this server: the host hears of it.
void RequireSigned(const Call& call, bool isSigned, std::string_view kind, const std::string& what) {
    if (isSigned) return;
    const std::string from(call.From.empty() ? std::string_view("this machine") : call.From);
    RefusalLog::Server().Refused(
        kind, from, fmt::format("A {} from {} was refused: it is not signed with this server's secret", what, from));
    throw Refusal(Status::Unauthorized, "The report is not signed by the " + std::string(kind));
}

UserCall OnBehalfOf(const Call& call, const std::string& userId) {
    Account* account = call.Accounts.FindByLogin(AuthType::Game, userId);
    Require(account != nullptr, "The payload names no account", Status::Unauthorized);
    return {call, *account};
}

bool IsFirstReport(const Call& call, const std::string& receipt) {
    Require(!receipt.empty(), "The report has no receipt", Status::BadRequest);
    return call.Accounts.Redeem(receipt);
}

std::string TitleOf(const ServerRules& rules, const std::string& bundleId, const std::string& language) {
    const auto* titles = rules.productTitles.Find(bundleId);
    if (!titles) return bundleId;
    for (const std::string& wanted : {language, std::string("en")}) {
        if (const std::string* title = titles->Find(wanted)) return *title;
    }
    return bundleId;
}

sdk::StoreProducts ListProducts(const Call& call, const sdk::StoreProductsRequest& request) {
    sdk::StoreProducts list;
    const ServerRules& rules = call.Content.Rules();
    for (const auto& [bundleId, cents] : rules.priceCents) {
        sdk::ListedProduct product;
        product.Sku = bundleId;
        product.Price = fmt::format("{}.{:02} USD", cents / 100, cents % 100);
        product.PriceMicros = cents * 10'000LL;
        product.Currency = "USD";
        product.Title = TitleOf(rules, bundleId, request.language);
        list.products.push_back(std::move(product));
    }
    return list;
}

MetaResponseBase ReportPurchase(const Call& call, const sdk::PurchaseReport& report) {
    RequireSigned(call, sdk::IsSigned(call.OutsideSecret, report), "store",
                  fmt::format("purchase report of {}", OutsideText(report.sku)));
    const auto payload = Routes::Read<DeveloperPayload>(Routes::ParseObject(report.developerPayload));
    const UserCall buyer = OnBehalfOf(call, payload.userId);
    const auto& item = call.Named<BankItemContentDataCollection>(payload.bankItemId);
    Require(item.enabled && item.bundle_id == report.sku, "The payment is for another product");
    if (!IsFirstReport(call, report.receipt)) return {};

    if (const auto* offer =
            FindBy(*call.Content.Lists().customoffers, item._id, &CustomOfferContentDataDocument::bankItemLink)) {
        OfferStage& stage = StageOf(buyer, *offer);
        Require(stage != OfferStage::Taken, "The offer is bought already");
        stage = OfferStage::Paid;
    } else {
        Require(!SellsContract(call, item) || !HasRunningContract(buyer), "A contract is running already");
        buyer.User.paidBankItems.push_back(item._id);
    }
    return {};
}

MetaResponseBase ReportAdvertView(const Call& call, const sdk::AdvertViewReport& report) {
    RequireSigned(call, sdk::IsSigned(call.OutsideSecret, report), "advert network", "video report");
    const auto view = Routes::Read<AdvertView>(Routes::ParseObject(report.payload));
    Account& viewer = OnBehalfOf(call, view.uid).User;
    if (!IsFirstReport(call, report.receipt)) return {};

    if (view.ig) {
        AddCapped(viewer.unspentAdverts, 1);
    } else {
        viewer.unclaimedViews.insert(viewer.unclaimedViews.begin(), view);
        viewer.unclaimedViews.resize(std::min(viewer.unclaimedViews.size(), MaxUnclaimedViews));
        // A view whose reward this server pays by itself (the doubling of a battle, the marathon, the advert popup)
        // is reported by no client, so it counts here; the lobby's and the bank's videos report their own.
        CountTowardTasks(UserCall{call, viewer}, "advertwatch", 1);
    }
    return {};
}

}  // namespace

void AddOutsideRoutes(Routes& routes) {
    routes.Add(sdk::StoreProductsPath, ListProducts);
    routes.Add(sdk::PurchaseReportPath, ReportPurchase);
    routes.Add(sdk::AdvertViewReportPath, ReportAdvertView);
}

}  // namespace Tavrin::Ostra::LocalServer
