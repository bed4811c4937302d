// What a logged-in client loads, and the small things it keeps on the server: nickname, attributes and timers.
#include "common/meta_records/account_records.h"
#include "common/meta_records/arsenal_records.h"
#include "engine/data/lookalikes.h"
#include "engine/data/text.h"
#include "local_server/meta/ledger.h"
#include "local_server/meta/progress.h"
#include "local_server/meta/routes.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

// They break the line of every list that shows the name.
constexpr char32_t LineSeparator = 0x2028;
constexpr char32_t ParagraphSeparator = 0x2029;
constexpr std::size_t MaxAttributes = 64;
// Of all an account's attributes together, keys included: each is stored in the account and sent with every reply.
constexpr std::size_t MaxAttributeBytes = 16UL * 1024;

MetaResponseBase Ping(const UserCall& /*call*/) {
    return {};
}

MetaGetServerTimeResponse GetServerTime(const UserCall& call) {
    return {{}, call.Now};
}

std::string GetContent(const UserCall& call) {
    return call.Content.ReplyAt(call.Now);
}

MetaModelResponse GetModel(const UserCall& call) {
    // The client may have ended between paying and asking for the goods.
    Ledger(call).DeliverPaidItems();
    // The model already holds what the result would add to it.
    call.User.unclaimedResult.reset();
    return call.Model;
}

// Wider than the nickname window's rule, since a social account's own name arrives here too; but other players are
// shown it, so it carries nothing that is not shown as it is written.
MetaNicknameResponse ChangeNickname(const UserCall& call, const MetaNicknameRequest& request) {
    const std::string nickname(Trim(request.nickname));
    const std::size_t length = Utf8Length(nickname);
    Require(length > 0 && length <= MetaNicknameRequest::MaxLength, "The nickname is empty or too long",
            Status::BadRequest);
    const std::u32string characters = DecodeUtf8(nickname);
    const auto isForbidden = [](char32_t character) {
        return IsControlOrFormat(character) || character == '<' || character == '>' || character == LineSeparator ||
               character == ParagraphSeparator;
    };
    Require(std::ranges::none_of(characters, isForbidden), "The nickname has a forbidden character",
            Status::BadRequest);
    Require(HasVisibleCharacter(nickname), "The nickname shows nothing", Status::BadRequest);
    Require(!call.Content.Get<NicknameWordRestrictionsContentDataCollection>().Bans(nickname),
            "The nickname has a banned word", Status::BadRequest);
    call.Model.nickname = nickname;
    CountTowardTasks(call, "nickname", 1);
    return {{}, nickname};
}

MetaUniversalResponse SetAttribute(const UserCall& call, const MetaSetAttributeRequest& request) {
    Require(!request.key.empty(), "The attribute has no key", Status::BadRequest);
    call.Model.attributes[request.key] = request.value;
    Require(call.Model.attributes.size() <= MaxAttributes, "There are too many attributes");
    std::size_t bytes = 0;
    for (const auto& [key, value] : call.Model.attributes) bytes += key.size() + value.size();
    Require(bytes <= MaxAttributeBytes, "The attributes are too large", Status::TooLarge);
    MetaUniversalResponse reply;
    reply.update.attributes = call.Model.attributes;
    return reply;
}

MetaGetAttributeResponse GetAttribute(const UserCall& call, const MetaGetAttributeRequest& request) {
    const std::string* value = call.Model.attributes.Find(request.key);
    return {{}, value ? std::optional(*value) : std::nullopt};
}

// The counter is one less than the uses left today; after the last the timer runs until midnight.
MetaSetServerTimerResponse SetServerTimer(const UserCall& call, const MetaSetServerTimerRequest& request) {
    const auto& timer = call.Named<ServerTimerContentDataCollection>(request.timerId);
    std::int64_t& fireTime = call.Model.serverTimers[timer._id];
    Require(call.Now >= fireTime, "The timer is running");

    const std::int64_t today = PeriodStart(call.Now, DayMs);
    const int counter = timer.dayCounter - ++call.User.timerUses[timer._id].In(today);
    fireTime = counter < 0 ? today + DayMs : call.Now + timer.dayDelay;
    call.Model.serverCounters[timer._id] = counter;
    return {{}, timer._id, fireTime, counter};
}

MetaRegisterRateUsEventResponse RegisterRateUsEvent(const UserCall& call) {
    call.Model.rated = true;
    return {{}, true};
}

}  // namespace

void AddProfileRoutes(Routes& routes) {
    routes.Add(MetaApiPing, Ping);
    routes.Add(MetaApiGetServerTime, GetServerTime);
    routes.Add(MetaApiContent, GetContent);
    routes.Add(MetaApiModel, GetModel);
    routes.Add(MetaApiNickname, ChangeNickname);
    routes.Add(MetaApiSetAttributeReward, SetAttribute);
    routes.Add(MetaApiGetAttributeReward, GetAttribute);
    routes.Add(MetaApiSetServerTimer, SetServerTimer);
    routes.Add(MetaApiRegisterRateUsEvent, RegisterRateUsEvent);
}

}  // namespace Tavrin::Ostra::LocalServer
