#include "local_server/accounts/account_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <initializer_list>

#include "engine/data/json.h"
#include "local_server/accounts/secrets.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr int FirstIndex = 1001;
// Indexes travel on the push channel as floats, which hold no larger whole number exactly.
constexpr int IndexLimit = 1 << 24;

constexpr char Schema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        number INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, facebook TEXT, google TEXT, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS receipts (receipt TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS reports (number INTEGER PRIMARY KEY, kind TEXT NOT NULL, body TEXT NOT NULL);
)";

// In the order of AuthType.
constexpr std::array LoginQueries = {"SELECT number FROM accounts WHERE user_id = ?",
                                     "SELECT number FROM accounts WHERE facebook = ?",
                                     "SELECT number FROM accounts WHERE google = ?"};

void Check(sqlite3* database, int status, int expected = SQLITE_OK) {
    if (status != expected) throw std::runtime_error(fmt::format("Account database: {}", sqlite3_errmsg(database)));
}

// Gives the first column of every row.
std::vector<std::string> Query(sqlite3* database, const char* sql,
                               std::initializer_list<std::string_view> values = {}) {
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view value : values) {
        Check(database, sqlite3_bind_text64(statement, ++position, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }
    std::vector<std::string> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        rows.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    Check(database, status, SQLITE_DONE);
    return rows;
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    // The user ids inside are passwords. SQLite gives its side files the mode of this one.
    const int descriptor = open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor >= 0) close(descriptor);

    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    Check(opened, status);
    Check(opened, sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr));
}

Transaction::Transaction(AccountStore& store) : lock(store.mutex), database(store.database.get()) {
    Query(database, "BEGIN");
}

Transaction::~Transaction() {
    if (sqlite3_get_autocommit(database) == 0) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

Account* Transaction::FindByIndex(int index) {
    if (!loaded.contains(index)) {
        const auto rows = Query(database, "SELECT document FROM accounts WHERE number = ?", {std::to_string(index)});
        if (rows.empty()) return nullptr;
        loaded[index] = {rows.front(), FromJson<Account>(rows.front())};
    }
    return &loaded[index].Current;
}

Account* Transaction::FindByLogin(AuthType type, const std::string& login) {
    const auto rows = Query(database, LoginQueries.at(static_cast<std::size_t>(type)), {login});
    return rows.empty() ? nullptr : FindByIndex(std::stoi(rows.front()));
}

std::vector<Account*> Transaction::All() {
    std::vector<Account*> accounts;
    for (const std::string& number : Query(database, "SELECT number FROM accounts ORDER BY number"))
        accounts.push_back(FindByIndex(std::stoi(number)));
    return accounts;
}

Account& Transaction::Create() {
    const auto last = Query(database, "SELECT number FROM accounts ORDER BY number DESC LIMIT 1");
    const int index = last.empty() ? FirstIndex : std::stoi(last.front()) + 1;
    if (index >= IndexLimit) throw std::runtime_error("No account number is left");

    Account& account = loaded[index].Current;
    account.model.index = index;
    account.model._id = NewId();
    return account;
}

bool Transaction::Redeem(const std::string& receipt) {
    Query(database, "INSERT OR IGNORE INTO receipts VALUES (?)", {receipt});
    return sqlite3_changes(database) == 1;
}

void Transaction::AddReport(std::string_view kind, const std::string& text) {
    Query(database, "INSERT INTO reports (kind, body) VALUES (?, ?)", {kind, text});
    Query(database, "DELETE FROM reports WHERE number <= last_insert_rowid() - 100");
}

void Transaction::Commit() {
    for (const auto& [index, account] : loaded) {
        const std::string document = ToJson(account.Current);
        if (document == account.Stored) continue;
        const MetaModelResponse& model = account.Current.model;
        Query(database, "REPLACE INTO accounts VALUES (?, ?, NULLIF(?, ''), NULLIF(?, ''), ?)",
              {std::to_string(index), model._id, model.facebook, model.google, document});
    }
    Query(database, "COMMIT");
}

}  // namespace Tavrin::Ostra::LocalServer
