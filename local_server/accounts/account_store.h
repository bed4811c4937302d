// The accounts, in an SQLite file that only its owner can read. All access goes through a Transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/meta_records/auth_type.h"
#include "local_server/accounts/account.h"

struct sqlite3;

namespace Tavrin::Ostra::LocalServer {

// An account whose stored document cannot be read, or is not of that account. Names the account.
class DamagedAccount : public std::runtime_error {
public:
    DamagedAccount(int index, const std::string& reason);

    int Index;
    std::string Reason;
};

// A file that is no sound database, or not one of this server's, is set aside, named in the log, and a new one is begun
// in its place. One that cannot be written, or a folder in its place, stops the server, naming the file and the reason:
// a server that could not keep what its players earn would only seem to serve them.
class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);

private:
    friend class Transaction;

    std::string Open(const std::filesystem::path& file);
    void FillStandings();
    static std::filesystem::path SetAside(const std::filesystem::path& file);

    // An account as stored, and read: one whose document is unchanged is not read again.
    struct Read {
        std::string Stored;
        Account Current;
    };

    void Remember(int index, const Read& account);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::mutex mutex;
    // Guarded by the mutex, like the database.
    std::map<int, Read> read;
};

// Holds the store to itself. Accounts are changed in place; nothing is kept unless Commit is reached.
class Transaction {
public:
    explicit Transaction(AccountStore& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Both give null when there is no such account, and throw when its document is damaged.
    Account* FindByIndex(int index);
    Account* FindByLogin(AuthType type, const std::string& login);
    // The last made; null when there is none.
    Account* Newest();
    // Also null for a damaged account, which is named in the log once: for lists of other players.
    Account* TryFindByIndex(int index);

    // The best first, from the figures kept beside the accounts; damaged accounts are left out.
    std::vector<Account*> LeagueLeaders(const std::string& leagueId, int limit);  // Of all leagues when empty.
    enum class PeriodFigure { Score, Kills, Victories };
    std::vector<Account*> PeriodLeaders(std::int64_t period, PeriodFigure figure, int limit);
    // A blank account with a fresh index and user id.
    Account& Create();

    // True the first time a receipt is seen.
    bool Redeem(const std::string& receipt);
    // Keeps the latest logs and problem descriptions that players sent.
    void AddReport(std::string_view kind, const std::string& text);

    void Commit();

private:
    friend class AccountStore;

    // Writes down what the ratings need of the account.
    void Stand(const Account& account);
    std::vector<Account*> Found(const std::vector<std::string>& numbers, int limit);

    using Loaded = AccountStore::Read;

    std::scoped_lock<std::mutex> lock;
    AccountStore& store;
    sqlite3* database;
    std::map<int, Loaded> loaded;
    std::set<int> unreadable;
};

}  // namespace Tavrin::Ostra::LocalServer
