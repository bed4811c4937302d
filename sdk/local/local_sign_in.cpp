/*
 * Signs the player in to either service with an identity that belongs to the device. The backend
 * decides whether a sign-in succeeds; only then is the identity fetched, or made and stored at
 * first use. The two services use different storage keys, so their identities are independent.
 */
#include "sdk/local/local_sign_in.h"

#include "engine/async/waits.h"
#include "engine/device/key_value_store.h"
#include "sdk/local/local_backend.h"

namespace sdk {

using namespace engine;

namespace {

std::string DeviceIdentity(const std::string& key) {
    auto& store = Loop::Service<KeyValueStore>();
    // An empty string counts as no identity yet, so the id is made once and later sign-ins return
    // the same one.
    if (store.GetString(key).empty()) {
        store.SetString(key, NewUniqueId());
        store.Save();
    }
    return store.GetString(key);
}

}  // namespace

SocialLogin& SocialLogin::Instance() {
    return Loop::Service<LocalSocialLogin>();
}

GameSignIn& GameSignIn::Instance() {
    return Loop::Service<LocalGameSignIn>();
}

Task<> LocalSocialLogin::Init() {
    co_await NextFrame();
    initialized = true;
}

Task<> LocalSocialLogin::LogInWithReadPermissions(std::vector<std::string> /*permissions*/) {
    // Any other outcome leaves userId as it was, so a failed repeat does not log the player out.
    if (co_await Loop::Service<LocalBackend>().SignIn() == Outcome::Succeeded)
        userId = DeviceIdentity("localSocialIdentity");
}

Task<SocialLogin::GraphResult> LocalSocialLogin::GraphGet(std::string /*query*/) {
    co_await NextFrame();
    co_return IsLoggedIn() ? GraphResult{{{"name", Name}}, ""} : GraphResult{{}, "Not logged in"};
}

Task<bool> LocalGameSignIn::Authenticate() {
    // active is read after the wait, so an Activate that comes while the sign-in is pending still
    // counts.
    const bool succeeded = co_await Loop::Service<LocalBackend>().SignIn() == Outcome::Succeeded && active;
    if (succeeded) userId = DeviceIdentity("localPlatformIdentity");
    co_return succeeded;
}

}  // namespace sdk
