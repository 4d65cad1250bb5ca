#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// A statement's text. Only a constant converts to one, so nothing from a request can become SQL.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}
    const char* text;
};

struct Blob {
    std::string_view bytes;
};

// What is bound to a '?': a number, flag or enum, a text, a blob, or NULL for an empty optional.
struct Parameter {
    template <class T>
    Parameter(const T& from) {
        if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            value = static_cast<std::int64_t>(from);
        } else {
            value = std::string_view(from);
        }
    }
    template <class T>
    Parameter(const std::optional<T>& from) {
        if (from) value = Parameter(*from).value;
    }
    Parameter(Blob blob) : value(blob) {}

    std::variant<std::monostate, std::int64_t, std::string_view, Blob> value;
};

// One row of a result, read by column name. NULL reads as -1 or "-1", the protocol's "none".
class Row {
public:
    struct Column {
        std::string name;
        std::variant<std::int64_t, std::string> value;
    };

    explicit Row(std::vector<Column> columns) : columns_(std::move(columns)) {}

    int integer(std::string_view name) const { return static_cast<int>(time(name)); }
    std::int64_t time(std::string_view name) const;
    std::string text(std::string_view name) const;

    const std::vector<Column>& columns() const { return columns_; }

private:
    const Column& column(std::string_view name) const;

    std::vector<Column> columns_;
};

using Rows = std::vector<Row>;

// One SQLite connection with its prepared statements. Every failure throws std::runtime_error.
class Database {
public:
    explicit Database(const std::string& path);

    // Several statements without parameters, such as a schema.
    void runScript(Sql script);

    // Returns how many rows changed.
    int run(Sql sql, const auto&... parameters) {
        query(sql, {parameters...});
        return changedRows();
    }

    // Returns the new row's key.
    int insert(Sql sql, const auto&... parameters) {
        query(sql, {parameters...});
        return insertedKey();
    }

    Rows rows(Sql sql, const auto&... parameters) { return query(sql, {parameters...}); }
    std::optional<Row> row(Sql sql, const auto&... parameters) { return firstRow(query(sql, {parameters...})); }
    bool exists(Sql sql, const auto&... parameters) { return !query(sql, {parameters...}).empty(); }

    // The first column of every row, or of the first one.
    std::vector<int> integers(Sql sql, const auto&... parameters) { return firstColumn(query(sql, {parameters...})); }
    std::optional<int> integer(Sql sql, const auto&... parameters) { return firstCell(query(sql, {parameters...})); }

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    static std::optional<Row> firstRow(Rows rows);
    static std::vector<int> firstColumn(const Rows& rows);
    static std::optional<int> firstCell(const Rows& rows);

    Rows query(Sql sql, std::initializer_list<Parameter> parameters);
    sqlite3_stmt* prepared(Sql sql);
    int changedRows() const;
    int insertedKey() const;
    [[noreturn]] void fail(std::string_view doing) const;

    std::unique_ptr<sqlite3, Close> connection_;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> statements_;
};

// Rolls back at its end unless it was committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Database& db_;
    bool committed_ = false;
};

}  // namespace backend
