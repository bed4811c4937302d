/*
 * Plays the outside services' part in a payment, a video or a sign-in. A payment or video first
 * gets its outcome from the script or from a sheet; only a success is made into a signed report
 * and posted, and the server's answer then decides the final outcome. Sign-in has no report and no
 * sheet. Each public request waits a frame first, so callers do not get their answer within the
 * call itself.
 */
#include "sdk/local/local_backend.h"

#include <random>

#include "engine/async/waits.h"
#include "engine/data/json.h"
#include "sdk/local/outside_records.h"

namespace sdk {

using namespace engine;

std::string NewUniqueId() {
    std::random_device device;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
}

Task<Outcome> LocalBackend::Pay(std::string sku, std::string title, std::string price, std::string developerPayload) {
    co_await NextFrame();
    // A scripted outcome only replaces the sheet: a scripted success is still reported, and can
    // still end as Failed if the server refuses it.
    const Outcome outcome = ScriptedOutcome ? *ScriptedOutcome : co_await ShowPaymentSheet(title, price);
    if (outcome != Outcome::Succeeded) co_return outcome;
    PurchaseReport report{NewUniqueId(), sku, developerPayload};
    // Signed last, since the signature covers the receipt and the fields filled in above.
    report.signature = Signature(ReportSecret, report);
    co_return co_await Report(PurchaseReportPath, ToJson(report));
}

Task<Outcome> LocalBackend::PlayVideo(std::string payload) {
    co_await NextFrame();
    const Outcome outcome = ScriptedOutcome ? *ScriptedOutcome : co_await ShowVideoSheet();
    if (outcome != Outcome::Succeeded) co_return outcome;
    AdvertViewReport report{NewUniqueId(), payload};
    report.signature = Signature(ReportSecret, report);
    co_return co_await Report(AdvertViewReportPath, ToJson(report));
}

Task<Outcome> LocalBackend::SignIn() {
    co_await NextFrame();
    co_return ScriptedOutcome.value_or(Outcome::Succeeded);
}

Task<HttpResponse> LocalBackend::Post(std::string path, std::string body) {
    co_await NextFrame();
    // With no address source set, nothing is sent and the caller gets a default response.
    if (!ServerAddress) co_return HttpResponse{};
    co_return co_await Loop::Service<HttpClient>().Post(
        {ServerAddress() + path, {{"Content-Type", "application/json"}}, body});
}

// A refusal is told with the server's reason: a report signed with another secret than the server's is refused, and
// only the log can say so.
Task<Outcome> LocalBackend::Report(std::string path, std::string body) {
    const HttpResponse response = co_await Post(path, body);
    if (response.IsOk()) co_return Outcome::Succeeded;
    std::string why = response.Result == HttpResponse::Outcome::Finished
                          ? fmt::format("{} {}", response.Status, response.Body)
                          : response.Error;
    if (why.empty()) why = "no server to report to";
    Log(LogType::Warning, fmt::format("LocalBackend: the report to {} was refused: {}", path, why));
    constexpr int NotSigned = 401;
    // Only a finished exchange has a status that means anything. Other refusals are logged and
    // fail without this signal.
    if (response.Result == HttpResponse::Outcome::Finished && response.Status == NotSigned) Unsigned.Emit(path);
    co_return Outcome::Failed;
}

}  // namespace sdk
