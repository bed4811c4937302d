/*
 * Stores each account as one JSON document in a row of an SQLite table, with the figures for the
 * ratings copied into two derived tables. Opening checks an existing file first, and only then
 * creates or rebuilds tables. A Transaction takes the store's mutex and begins an SQL transaction;
 * its find methods load accounts into its own map and hand out pointers into it, callers change
 * them in place, and Commit writes those whose JSON has changed. Without Commit the destructor
 * rolls back. Parsed accounts also outlive a transaction, and are used again while the stored text
 * is the same.
 */
#include "local_server/accounts/account_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <initializer_list>

#include "engine/data/json.h"
#include "local_server/accounts/secrets.h"
#include "local_server/log/server_log.h"

namespace Tavrin::Ostra::LocalServer {

namespace {

constexpr int FirstIndex = 1001;
// Indexes travel on the push channel as floats, which hold no larger whole number exactly.
constexpr int IndexLimit = 1 << 24;
// Read beyond a rating's length, to stand in for damaged accounts.
constexpr int SpareRows = 8;
// The accounts kept as read, at most: a rating reads the fifty best of each figure, and the players they play with.
constexpr std::size_t MostRead = 1024;

// Run at every opening, so each statement must do no harm to a database that has its tables
// already. With WAL, commits go to the "-wal" file first, which is why Open and SetAside look at
// that file too.
constexpr char Schema[] = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS accounts (
        number INTEGER PRIMARY KEY, user_id TEXT NOT NULL UNIQUE, facebook TEXT, google TEXT, document TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS receipts (receipt TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS reports (number INTEGER PRIMARY KEY, kind TEXT NOT NULL, body TEXT NOT NULL);
)";

// Kept with each account as it is written, so that a rating costs the same however many accounts there are.
constexpr char Standings[] = R"(
    CREATE TABLE standings (number INTEGER PRIMARY KEY, league TEXT NOT NULL, points INTEGER NOT NULL);
    CREATE INDEX standings_by_points ON standings (points DESC, number);
    CREATE INDEX standings_by_league ON standings (league, points DESC, number);
    CREATE TABLE period_figures (number INTEGER NOT NULL, period INTEGER NOT NULL, nickname TEXT NOT NULL,
        score INTEGER NOT NULL, kills INTEGER NOT NULL, victories INTEGER NOT NULL, PRIMARY KEY (number, period));
    CREATE INDEX period_by_score ON period_figures (period, score DESC, nickname);
    CREATE INDEX period_by_kills ON period_figures (period, kills DESC, nickname);
    CREATE INDEX period_by_victories ON period_figures (period, victories DESC, nickname);
)";

// The columns of the server's own tables, in order. A database without them is another program's, or has lost them,
// and is never taken for one that holds no accounts.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> Tables = {{
    {"accounts", "number user_id facebook google document"},
    {"receipts", "receipt"},
    {"reports", "number kind body"},
}};
// Those that are made again from the accounts whenever they are not as written above.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> DerivedTables = {{
    {"standings", "number league points"},
    {"period_figures", "number period nickname score kills victories"},
}};

// In the order of AuthType.
constexpr std::array LoginQueries = {"SELECT number FROM accounts WHERE user_id = ?",
                                     "SELECT number FROM accounts WHERE facebook = ?",
                                     "SELECT number FROM accounts WHERE google = ?"};

// The message is that of the connection's latest call, so check a status before making another
// call on the same connection.
void Check(sqlite3* database, int status, int expected = SQLITE_OK) {
    if (status != expected) throw std::runtime_error(fmt::format("Account database: {}", sqlite3_errmsg(database)));
}

// Gives every column of every row; a null is empty.
std::vector<std::vector<std::string>> QueryRows(sqlite3* database, const char* sql,
                                                std::initializer_list<std::string_view> values = {}) {
    sqlite3_stmt* statement = nullptr;
    // Compiles the first statement of the text alone, so scripts of several go through
    // sqlite3_exec. On failure the statement stays null, and the throw leaks nothing.
    Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int position = 0;
    for (const std::string_view value : values) {
        // The null destructor means that SQLite does not copy the text: the caller's strings must
        // live until the rows are read. Numbers are bound as text as well, and SQLite converts
        // them for its INTEGER columns and for LIMIT.
        Check(database, sqlite3_bind_text64(statement, ++position, value.data(), value.size(), nullptr, SQLITE_UTF8));
    }
    std::vector<std::vector<std::string>> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // SQLite's pointer holds only until the next step, so the text is copied here.
            row.emplace_back(text ? text : "");
        }
    }
    // The loop ends at any status but a row. An error halfway throws, so a partial result is never
    // returned as a whole one.
    Check(database, status, SQLITE_DONE);
    return rows;
}

// Gives the first column of every row.
std::vector<std::string> Query(sqlite3* database, const char* sql,
                               std::initializer_list<std::string_view> values = {}) {
    std::vector<std::string> firsts;
    // A statement that returns no columns, such as an INSERT, gives no rows, so at(0) is not
    // reached for it.
    for (auto& row : QueryRows(database, sql, values)) firsts.push_back(std::move(row.at(0)));
    return firsts;
}

// Its column names, separated by blanks; empty when there is no such table.
std::string ColumnsOf(sqlite3* database, std::string_view table) {
    std::string columns;
    for (const std::string& name : Query(database, "SELECT name FROM pragma_table_info(?)", {table}))
        columns += (columns.empty() ? "" : " ") + name;
    return columns;
}

// Empty when the database has the server's tables; otherwise what it lacks.
std::string SchemaDamage(sqlite3* database) {
    for (const auto& [table, columns] : Tables) {
        const std::string found = ColumnsOf(database, table);
        if (found.empty()) return fmt::format("it has no table {}", table);
        // The names are compared as one string, so an added, renamed or reordered column counts as
        // damage too.
        if (found != columns) return fmt::format("its table {} has the columns {}", table, found);
    }
    return {};
}

bool HasDerivedTables(sqlite3* database) {
    return std::ranges::all_of(DerivedTables,
                               [&](const auto& table) { return ColumnsOf(database, table.first) == table.second; });
}

// SQLite says only "unable to open database file", naming neither; and it needs to make its side files beside it.
void RequireWritable(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::is_directory(file, ignored)) {
        throw std::runtime_error(
            fmt::format("the account database {} is a folder; move it away, and start again", file.string()));
    }
    // A bare file name has an empty parent path, which access would reject; it means the current
    // folder.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        throw std::runtime_error(fmt::format("the folder {} of the account database cannot be written ({})",
                                             folder.string(), std::generic_category().message(errno)));
    }
    // The user ids inside are passwords. SQLite gives its side files the mode of this one.
    const int descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("the account database {} cannot be written ({})", file.string(),
                                             std::generic_category().message(errno)));
    }
    // Closed before SQLite opens the file: under POSIX, closing any descriptor of a file drops all
    // the locks that the process holds on it, SQLite's included.
    close(descriptor);
}

}  // namespace

AccountStore::AccountStore(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
    if (const std::string damage = Open(file); !damage.empty()) {
        // The connection must be closed before its files are renamed, or it would go on using them
        // under their new names.
        database.reset();
        const std::filesystem::path aside = SetAside(file);
        LogLine(
            "Local server: the account database {} cannot be read ({}). It was set aside as {}, and the server "
            "starts with no accounts.",
            file.string(), damage, aside.string());
        const std::string again = Open(file);
        // SetAside ignores a failed rename. The bad file is then still in place, Open finds it
        // damaged again, and the start ends here.
        if (!again.empty()) throw std::runtime_error(fmt::format("Account database {}: {}", file.string(), again));
    }
}

// Empty when the file is a sound database; otherwise what is wrong with it.
std::string AccountStore::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    // Asked before RequireWritable, which creates the file: a new one would otherwise go through
    // the checks below and be refused for having no tables.
    const bool existed = std::filesystem::exists(file, ignored);
    // SQLite takes an empty file for an empty database; here one that held accounts has lost them.
    const std::filesystem::path journal = file.string() + "-wal";
    // An empty file beside a log with content is let through, since the pages may still be in the
    // log.
    if (existed && std::filesystem::file_size(file, ignored) == 0 &&
        !(std::filesystem::exists(journal, ignored) && std::filesystem::file_size(journal, ignored) > 0)) {
        return "the file is empty";
    }
    RequireWritable(file);
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually gives a handle even when opening fails. The store takes it first, so that it
    // is closed when Check throws.
    database.reset(opened);
    Check(opened, status);
    // SQLite falls back to reading alone, and then fails every write.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        throw std::runtime_error(fmt::format("the account database {} can be read but not written", file.string()));
    }
    if (existed) {
        // Any other failure, such as a full disk, stops the server and leaves the file where it is.
        try {
            // A sound database gives the single row "ok"; otherwise each row names a problem, and
            // the first becomes the reason in the log.
            const auto verdict = Query(opened, "PRAGMA quick_check");
            if (verdict.empty() || verdict.front() != "ok") return verdict.empty() ? "no verdict" : verdict.front();
            if (std::string damage = SchemaDamage(opened); !damage.empty()) return damage;
        } catch (const std::runtime_error& error) {
            const int code = sqlite3_errcode(opened);
            if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) return error.what();
            throw;
        }
    }
    // Must follow SchemaDamage: run earlier, it would create a lost table afresh and empty, and
    // the loss would go unnoticed.
    Check(opened, sqlite3_exec(opened, Schema, nullptr, nullptr, nullptr));
    if (!HasDerivedTables(opened)) FillStandings();
    return {};
}

// For the accounts made before the standings were kept, or whose standings were lost, in one transaction with the
// tables.
void AccountStore::FillStandings() {
    // Takes the store's mutex, which is not recursive, so nothing that calls this may hold it. The
    // constructor does not.
    Transaction transaction(*this);
    // Both go even if only one was wrong, because Standings creates both and would fail on a
    // survivor. Their indexes are dropped with them.
    Check(database.get(),
          sqlite3_exec(database.get(), "DROP TABLE IF EXISTS standings; DROP TABLE IF EXISTS period_figures;", nullptr,
                       nullptr, nullptr));
    Check(database.get(), sqlite3_exec(database.get(), Standings, nullptr, nullptr, nullptr));
    for (const std::string& number : Query(database.get(), "SELECT number FROM accounts")) {
        // Commit calls Stand only for accounts whose JSON differs from the stored text, which
        // merely reading them need not bring about, so it is called here. Damaged accounts get no
        // standing.
        if (Account* account = transaction.TryFindByIndex(std::stoi(number))) transaction.Stand(*account);
    }
    transaction.Commit();
}

// The first free name is taken, so earlier copies are not overwritten: ".unreadable", then
// ".unreadable2", then ".unreadable3".
std::filesystem::path AccountStore::SetAside(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::path aside = file.string() + ".unreadable";
    for (int copy = 2; std::filesystem::exists(aside, ignored); ++copy)
        aside = fmt::format("{}.unreadable{}", file.string(), copy);
    std::filesystem::rename(file, aside, ignored);
    // The side files belong to the old database and must not lie beside the new one of the same
    // name. Either may be missing, so errors are ignored.
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::rename(file.string() + side, aside.string() + side, ignored);
    }
    return aside;
}

// When 1024 accounts are held and another comes, the whole map is emptied and filled afresh;
// replacing one that is held empties nothing. Transactions work on their own copies, so the
// pointers they gave out stay valid.
void AccountStore::Remember(int index, const Read& account) {
    if (read.size() >= MostRead && !read.contains(index)) read.clear();
    read[index] = account;
}

// The lock is declared first in the class and so is taken first, before the connection is used. A
// thread must end one Transaction before it begins another on the same store.
Transaction::Transaction(AccountStore& store) : lock(store.mutex), store(store), database(store.database.get()) {
    Query(database, "BEGIN");
}

// Autocommit is off only while an SQL transaction is open, so after a successful COMMIT there is
// nothing to undo. The result is ignored, since a destructor must not throw. The mutex is released
// after this body, once the rollback is done.
Transaction::~Transaction() {
    if (sqlite3_get_autocommit(database) == 0) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

DamagedAccount::DamagedAccount(int index, const std::string& reason)
    : std::runtime_error(fmt::format("the account {} is damaged: {}", index, reason)), Index(index), Reason(reason) {}

namespace {

// A document that reads, but belongs to no account, or to another one, is as damaged as one that does not.
Account ReadAccount(int index, const std::string& userId, const std::string& document) {
    Account account;
    try {
        account = FromJson<Account>(document);
    } catch (const JsonError& error) {
        throw DamagedAccount(index, error.what());
    }
    if (account.model.index != index || account.model._id.empty() || account.model._id != userId) {
        throw DamagedAccount(index, "its document is not the account's");
    }
    return account;
}

}  // namespace

// An account found before in this transaction is returned as the same object, with its changes.
// Otherwise its row is read, and the store's parsed copy serves only if its text equals the row's.
// Pointers into the map survive later insertions, and hold until the Transaction ends.
Account* Transaction::FindByIndex(int index) {
    if (!loaded.contains(index)) {
        auto rows =
            QueryRows(database, "SELECT document, user_id FROM accounts WHERE number = ?", {std::to_string(index)});
        if (rows.empty()) return nullptr;
        std::string& document = rows.front().at(0);
        const auto known = store.read.find(index);
        if (known != store.read.end() && known->second.Stored == document) {
            loaded[index] = known->second;
        } else {
            Account account = ReadAccount(index, rows.front().at(1), document);
            // ReadAccount must be done with the document before it is moved. If it throws, nothing
            // has entered the map, and Commit will not touch the damaged row.
            loaded[index] = {std::move(document), std::move(account)};
            store.Remember(index, loaded[index]);
        }
    }
    return &loaded[index].Current;
}

Account* Transaction::Newest() {
    const auto last = Query(database, "SELECT number FROM accounts ORDER BY number DESC LIMIT 1");
    return last.empty() ? nullptr : FindByIndex(std::stoi(last.front()));
}

Account* Transaction::TryFindByIndex(int index) {
    try {
        return FindByIndex(index);
    } catch (const DamagedAccount& damaged) {
        // The set belongs to this Transaction, so a later one that meets the same account logs it
        // again.
        if (unreadable.insert(index).second) {
            LogLine("Local server: the account {} is damaged and is left out: {}", index, damaged.Reason);
        }
        return nullptr;
    }
}

std::vector<Account*> Transaction::LeagueLeaders(const std::string& leagueId, int limit) {
    // For a limit of 50, 58 rows are read, so up to eight damaged accounts can be passed over
    // before the list falls short.
    const std::string count = std::to_string(limit + SpareRows);
    const auto numbers =
        leagueId.empty()
            ? Query(database, "SELECT number FROM standings ORDER BY points DESC, number LIMIT ?", {count})
            : Query(database, "SELECT number FROM standings WHERE league = ? ORDER BY points DESC, number LIMIT ?",
                    {leagueId, count});
    return Found(numbers, limit);
}

// A column name cannot be bound, so each figure has a query of its own, in the order of
// PeriodFigure. Accounts with a zero in the figure are left out, and ties go by nickname.
std::vector<Account*> Transaction::PeriodLeaders(std::int64_t period, PeriodFigure figure, int limit) {
    static constexpr std::array Queries = {
        "SELECT number FROM period_figures WHERE period = ? AND score > 0 ORDER BY score DESC, nickname LIMIT ?",
        "SELECT number FROM period_figures WHERE period = ? AND kills > 0 ORDER BY kills DESC, nickname LIMIT ?",
        "SELECT number FROM period_figures WHERE period = ? AND victories > 0 ORDER BY victories DESC, nickname LIMIT "
        "?"};
    return Found(Query(database, Queries.at(static_cast<std::size_t>(figure)),
                       {std::to_string(period), std::to_string(limit + SpareRows)}),
                 limit);
}

std::vector<Account*> Transaction::Found(const std::vector<std::string>& numbers, int limit) {
    std::vector<Account*> accounts;
    for (const std::string& number : numbers) {
        if (std::ssize(accounts) >= limit) break;
        if (Account* account = TryFindByIndex(std::stoi(number))) accounts.push_back(account);
    }
    return accounts;
}

void Transaction::Stand(const Account& account) {
    const MetaModelResponse& model = account.model;
    const std::string number = std::to_string(model.index);
    Query(database, "REPLACE INTO standings VALUES (?, ?, ?)",
          {number, model.league.contentId, std::to_string(model.league.points)});
    // The rows are deleted and written anew, so that periods no longer among the account's ratings
    // disappear from the leaders.
    Query(database, "DELETE FROM period_figures WHERE number = ?", {number});
    for (const RatingFigures& figures : account.ratings) {
        Query(database, "REPLACE INTO period_figures VALUES (?, ?, ?, ?, ?, ?)",
              {number, std::to_string(figures.periodStart), model.nickname, std::to_string(figures.score),
               std::to_string(figures.kills), std::to_string(figures.victories)});
    }
}

// Searches the table, where an account made by Create or a login changed in this transaction
// appears only on Commit.
Account* Transaction::FindByLogin(AuthType type, const std::string& login) {
    const auto rows = Query(database, LoginQueries.at(static_cast<std::size_t>(type)), {login});
    return rows.empty() ? nullptr : FindByIndex(std::stoi(rows.front()));
}

Account& Transaction::Create() {
    const auto last = Query(database, "SELECT number FROM accounts ORDER BY number DESC LIMIT 1");
    // If the highest number is 1005, the new account gets 1006. Numbers end at 16777215, one below
    // the limit.
    const int index = last.empty() ? FirstIndex : std::stoi(last.front()) + 1;
    if (index >= IndexLimit) throw std::runtime_error("No account number is left");

    // Stored is left without text, so Commit sees a difference and writes the new account even if
    // the caller changes nothing more.
    Account& account = loaded[index].Current;
    account.model.index = index;
    account.model._id = NewId();
    return account;
}

bool Transaction::Redeem(const std::string& receipt) {
    Query(database, "INSERT OR IGNORE INTO receipts VALUES (?)", {receipt});
    // An ignored duplicate changes no row, which gives 0. This must directly follow the insert, as
    // it tells of the latest one. The receipt lasts only if the transaction is committed.
    return sqlite3_changes(database) == 1;
}

void Transaction::AddReport(std::string_view kind, const std::string& text) {
    Query(database, "INSERT INTO reports (kind, body) VALUES (?, ?)", {kind, text});
    // After report 250 this deletes those up to 150, which leaves 151 to 250: the latest hundred,
    // of all kinds together.
    Query(database, "DELETE FROM reports WHERE number <= last_insert_rowid() - 100");
}

void Transaction::Commit() {
    for (const auto& [index, account] : loaded) {
        const std::string document = ToJson(account.Current);
        // Comparing the JSON finds any change to a recorded field, so callers need not report what
        // they changed.
        if (document == account.Stored) continue;
        const MetaModelResponse& model = account.Current.model;
        Query(database, "REPLACE INTO accounts VALUES (?, ?, NULLIF(?, ''), NULLIF(?, ''), ?)",
              {std::to_string(index), model._id, model.facebook, model.google, document});
        Stand(account.Current);
        // Remembered before COMMIT, which may still fail. That does no harm: the copy's text would
        // then differ from the row's, and FindByIndex would pass it over.
        store.Remember(index, {document, account.Current});
    }
    Query(database, "COMMIT");
}

}  // namespace Tavrin::Ostra::LocalServer
