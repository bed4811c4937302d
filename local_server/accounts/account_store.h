// The accounts, in an SQLite file that only its owner can read. All access goes through a Transaction.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "client/meta_client/records/auth_type.h"
#include "local_server/accounts/account.h"

struct sqlite3;

namespace Tavrin::Ostra::LocalServer {

class AccountStore {
public:
    explicit AccountStore(const std::filesystem::path& file);

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::mutex mutex;
};

// Holds the store to itself. Accounts are changed in place; nothing is kept unless Commit is reached.
class Transaction {
public:
    explicit Transaction(AccountStore& store);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    // Both give null when there is no such account.
    Account* FindByIndex(int index);
    Account* FindByLogin(AuthType type, const std::string& login);
    std::vector<Account*> All();
    // A blank account with a fresh index and user id.
    Account& Create();

    // True the first time a receipt is seen.
    bool Redeem(const std::string& receipt);
    // Keeps the latest logs and problem descriptions that players sent.
    void AddReport(std::string_view kind, const std::string& text);

    void Commit();

private:
    struct Loaded {
        std::string Stored;
        Account Current;
    };

    std::scoped_lock<std::mutex> lock;
    sqlite3* database;
    std::map<int, Loaded> loaded;
};

}  // namespace Tavrin::Ostra::LocalServer
