/*
 * Connects the listening services' global accessors to their local versions and answers their
 * callers without any network. The four Pelmo accessors ask for the same service type, so users,
 * metrics and support openings gather in one place. Answers that a real service would give later
 * come after a frame or after a sheet has closed.
 */
#include "sdk/local/local_recorders.h"

#include "engine/async/waits.h"
#include "sdk/local/test_sheet.h"

namespace sdk {

using namespace engine;

namespace {

// Bounds the memory that a long session takes: the 257th metric pushes out the first.
constexpr std::size_t MetricsKept = 256;

}  // namespace

PelmoService& PelmoService::getInstance() {
    return Loop::Service<LocalPelmo>();
}
PelmoUsers& PelmoUsers::getInstance() {
    return Loop::Service<LocalPelmo>();
}
PelmoMetrics& PelmoMetrics::getInstance() {
    return Loop::Service<LocalPelmo>();
}
PelmoKarvoSupport& PelmoKarvoSupport::getInstance() {
    return Loop::Service<LocalPelmo>();
}
Analytics& Analytics::Instance() {
    return Loop::Service<LocalAnalytics>();
}
NotificationScheduler& NotificationScheduler::Instance() {
    return Loop::Service<LocalNotifications>();
}

void LocalPelmo::init(IPelmoServerDataDelegate& delegate, const std::string& /*applicationId*/,
                      const std::string& /*applicationSecret*/) {
    Running = true;
    // The delegate is called a frame later through a bare pointer, so it must outlive this call.
    DeliverServerData(&delegate);
}

std::string LocalPelmo::registerUserWithId(const std::string& userId) {
    // The slot is the count before the new user is added: 0 for the first, 1 for the second.
    users.push_back({.UserId = userId, .RegisterTime = Time::UnixMillis(), .Slot = std::ssize(users)});
    return userId;
}

bool LocalPelmo::authorizeUserWithId(const std::string& userId) {
    CurrentUserId = userId;
    return true;
}

void LocalPelmo::AddMetric(const std::string& code, int value, int level, int objectId) {
    if (Metrics.size() == MetricsKept) Metrics.pop_front();
    Metrics.push_back({code, value, level, objectId});
}

Task<> LocalPelmo::DeliverServerData(IPelmoServerDataDelegate* delegate) {
    co_await NextFrame();
    delegate->loadServerDataDidFinished("{}");
}

Task<> LocalPelmo::ShowSupport() {
    ++SupportOpenings;
    co_await ShowSupportSheet();
    // Looked up after the sheet has closed, so a delegate that was set or cleared meanwhile is
    // respected.
    if (Delegate) Delegate->onKarvoSupportDialogClosed();
}

Task<Analytics::DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

}  // namespace sdk
