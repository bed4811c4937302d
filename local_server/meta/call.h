// What the code behind an endpoint works with, and how it says no.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "local_server/accounts/account_store.h"
#include "local_server/catalog.h"
#include "local_server/server_clock.h"

namespace Tavrin::Ostra::LocalServer {

enum class Status {
    BadRequest = 400,
    Unauthorized = 401,
    Unpaid = 402,
    NotFound = 404,
    Conflict = 409,
    TooLarge = 413,
    TooMany = 429
};

// Ends a request with a reason and undoes whatever it had changed, unless what it had changed is a fact of its own: a
// battle that a refused report still closes.
class Refusal : public std::runtime_error {
public:
    enum class Keeps { Nothing, Changes };

    Refusal(Status code, const std::string& reason, Keeps keeps = Keeps::Nothing)
        : std::runtime_error(reason), Code(code), Kept(keeps) {}

    Status Code;
    Keeps Kept;
};

inline void Require(bool condition, const char* reason, Status code = Status::Conflict) {
    if (!condition) throw Refusal(code, reason);
}

// What the master and the login replies tell a client about this server.
struct Announcement {
    bool Maintenance = false;
    std::string RequiredClientVersion;
    std::string MetaAddress;
    std::string GameAddress;
};

struct Call {
    const Catalog& Content;
    const Announcement& Announced;
    Transaction& Accounts;
    std::mt19937& Dice;
    std::int64_t Now;
    // Shared with the store and the advert networks, which sign their reports with it.
    const std::string& OutsideSecret;
    // The address that the request came from; empty for what the room server asks.
    std::string_view From{};

    // The document that a request names.
    template <class Collection>
    const auto& Named(const std::string& id) const {
        const auto* document = Content.Get<Collection>().TryGetValue(id);
        Require(document != nullptr, "The content has no such id", Status::BadRequest);
        return *document;
    }

    // A whole number from `low` to `high`, both included.
    int Roll(int low, int high) const { return std::uniform_int_distribution(low, std::max(low, high))(Dice); }
};

// A call on behalf of a logged-in player.
struct UserCall : Call {
    UserCall(const Call& call, Account& user) : Call(call), User(user), Model(user.model) {}

    Account& User;
    MetaModelResponse& Model;
};

// Null when no item matches.
template <class Range, class Value, class Projection = std::identity>
auto* FindBy(Range& items, const Value& value, Projection projection = {}) {
    const auto found = std::ranges::find(items, value, projection);
    return found == items.end() ? nullptr : &*found;
}

template <class Item>
bool Contains(const std::vector<Item>& items, const Item& item) {
    return FindBy(items, item) != nullptr;
}

template <class Item>
bool HasIndex(const std::vector<Item>& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

// Keeps a total from 0 to a cap that leaves the client room to add to it.
inline void AddCapped(int& total, std::int64_t amount) {
    total = static_cast<int>(std::clamp<std::int64_t>(total + amount, 0, 1'000'000'000));
}

}  // namespace Tavrin::Ostra::LocalServer
