/*
 * Runs SQL on one SQLite connection. query takes a prepared statement from the cache, binds the
 * parameters through Binder, steps to the end and copies each row out, so the rows outlive the
 * statement. Errors from SQLite become std::runtime_error in fail. A Transaction begins when it is
 * made and rolls back when it is destroyed without a successful commit.
 */
#include "backend/core/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace backend {
namespace {

// How long SQLite keeps trying when another connection holds a lock, before it reports that it is
// busy.
constexpr int kBusyTimeoutMillis = 5000;

// With a write-ahead log a commit outlives the process without waiting for the disk.
constexpr Sql kSettings = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA foreign_keys = ON;
    PRAGMA temp_store = MEMORY;
)";

// Visits a parameter's variant and binds what it holds. SQLITE_TRANSIENT makes SQLite copy the
// bytes, so the caller's text need not outlive the call.
struct Binder {
    // SQLite takes a null pointer for NULL, and an empty view may hold one.
    static const char* bytesOf(std::string_view text) { return text.empty() ? "" : text.data(); }

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, index, number); }
    int operator()(std::string_view text) const {
        return sqlite3_bind_text64(statement, index, bytesOf(text), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(Blob blob) const {
        return sqlite3_bind_blob64(statement, index, bytesOf(blob.bytes), blob.bytes.size(), SQLITE_TRANSIENT);
    }

    sqlite3_stmt* statement;
    int index;
};

Row readRow(sqlite3_stmt* statement) {
    std::vector<Row::Column> columns(sqlite3_column_count(statement));
    for (int i = 0; Row::Column & column : columns) {
        column.name = sqlite3_column_name(statement, i);
        const int type = sqlite3_column_type(statement, i);
        if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, i));
            // The length comes from SQLite, so zero bytes inside a blob are kept.
            column.value = std::string(bytes, bytes + sqlite3_column_bytes(statement, i));
        } else {
            // NULL reads as -1, just like a stored -1, and a real number loses its fraction.
            column.value = std::int64_t{type == SQLITE_NULL ? -1 : sqlite3_column_int64(statement, i)};
        }
        ++i;
    }
    return Row(std::move(columns));
}

}  // namespace

const Row::Column& Row::column(std::string_view name) const {
    for (const Column& column : columns_) {
        if (column.name == name) return column;
    }
    throw std::runtime_error("no column " + std::string(name));
}

// A column that holds text or a blob makes std::get throw std::bad_variant_access.
std::int64_t Row::time(std::string_view name) const { return std::get<std::int64_t>(column(name).value); }

std::string Row::text(std::string_view name) const {
    const auto* text = std::get_if<std::string>(&column(name).value);
    // A number is written out in decimal, so NULL gives "-1".
    return text ? *text : std::to_string(time(name));
}

// sqlite3_close refuses while statements are open, so the cached ones must be finalized before the
// connection closes.
void Database::Close::operator()(sqlite3* connection) const { sqlite3_close(connection); }
void Database::Close::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Database::Database(const std::string& path) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(path.c_str(), &connection);
    // SQLite may hand out a connection even when opening fails. Owning it before the check lets
    // fail read its message and still gets it closed.
    connection_.reset(connection);
    if (status != SQLITE_OK) fail(path);
    sqlite3_busy_timeout(connection, kBusyTimeoutMillis);
    runScript(kSettings);
}

void Database::runScript(Sql script) {
    // sqlite3_exec runs every statement in the script, while sqlite3_prepare_v2, behind query,
    // compiles only the first.
    if (sqlite3_exec(connection_.get(), script.text, nullptr, nullptr, nullptr) != SQLITE_OK) fail("a script");
}

std::optional<Row> Database::firstRow(Rows rows) {
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

std::vector<int> Database::firstColumn(const Rows& rows) {
    std::vector<int> column;
    for (const Row& row : rows) column.push_back(row.integer(row.columns().front().name));
    return column;
}

std::optional<int> Database::firstCell(const Rows& rows) {
    if (rows.empty()) return std::nullopt;
    return firstColumn(rows).front();
}

Rows Database::query(Sql sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* statement = prepared(sql);
    // Resets on every way out, exceptions included; SQLite refuses to bind to a statement that is
    // still in the middle of a run.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetAtEnd(statement, sqlite3_reset);

    int bound = 0;
    for (const Parameter& parameter : parameters) {
        // SQLite counts parameters from 1, hence the increment before use. One too many fails
        // here.
        if (std::visit(Binder{statement, ++bound}, parameter.value) != SQLITE_OK) fail(sql.text);
    }
    // A reset keeps old bindings, so without this check a missing parameter would silently take
    // its value from an earlier call.
    if (bound != sqlite3_bind_parameter_count(statement)) {
        throw std::runtime_error(std::string("too few parameters for ") + sql.text);
    }

    Rows rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (status != SQLITE_DONE) fail(sql.text);
    return rows;
}

sqlite3_stmt* Database::prepared(Sql sql) {
    // A failed prepare leaves the entry empty, so the next call tries again.
    auto& cached = statements_[sql.text];
    if (!cached) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), sql.text, -1, &statement, nullptr) != SQLITE_OK) fail(sql.text);
        cached.reset(statement);
    }
    return cached.get();
}

int Database::changedRows() const { return sqlite3_changes(connection_.get()); }
// Read this before another insert on the same connection replaces the key.
int Database::insertedKey() const { return static_cast<int>(sqlite3_last_insert_rowid(connection_.get())); }

// SQLite's message belongs to the latest call on the connection, so this must come straight after
// the one that failed.
void Database::fail(std::string_view doing) const {
    throw std::runtime_error(std::string(sqlite3_errmsg(connection_.get())) + " in " + std::string(doing));
}

// IMMEDIATE takes the write lock now, so a wait for another writer happens here and not halfway
// through, at the first write.
Transaction::Transaction(Database& db) : db_(db) { db_.run("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (committed_) return;
    try {
        db_.run("ROLLBACK");
    } catch (const std::runtime_error&) {
        // After some failures, such as a full disk, SQLite has already rolled back.
    }
}

void Transaction::commit() {
    db_.run("COMMIT");
    // Set only once COMMIT has succeeded; if it throws, the destructor still rolls back.
    committed_ = true;
}

}  // namespace backend
