#include "backend/families/storage.h"

#include "backend/families/wallet.h"

namespace backend {
namespace {

constexpr int kMostCopiesAtOnce = 9999;

// What a sale brings: a tenth of a price in gold, and gold for a price in pop.
constexpr int kResaleDivisor = 10;
constexpr int kGoldPerPop = 100;

constexpr Sql kSchema = R"(
    CREATE TABLE IF NOT EXISTS storage (
        user   INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        code   INTEGER NOT NULL,  -- without rotation
        copies INTEGER NOT NULL CHECK (copies >= 0),
        PRIMARY KEY (user, code)
    ) WITHOUT ROWID;
)";

void listStorage(Call& call) {
    call.reply.setList("StorageList", call.db.rows(R"(
        SELECT code AS Item_Index, copies AS amount FROM storage WHERE user = ? AND copies > 0)",
                                                   call.user));
}

void putIn(Call& call) {
    storeItem(call, call.user, call.request.integer("Item_Index"),
              call.request.integer("amount", 1, kMostCopiesAtOnce));
}

void takeOut(Call& call) {
    const int code = call.request.integer("Item_Index");
    const int copies = call.request.integer("amount", 1, kMostCopiesAtOnce);
    require(call.db.run("UPDATE storage SET copies = copies - ?1 WHERE user = ?2 AND code = ?3 AND copies >= ?1",
                        copies, call.user, code) == 1);
    if (call.request.flag("type")) {
        const auto [currency, price] = call.tables.items[code].listPrice;
        const int each = currency == RewardKind::Pop ? price * kGoldPerPop : price / kResaleDivisor;
        credit(call, call.user, RewardKind::Gold, each * copies);
    }
    call.reply.set("amount", copies);
    describeBalances(call);
}

}  // namespace

void storeItem(World& world, int user, int code, int copies) {
    require(world.tables.items.has(withoutRotation(code)));
    world.db.run("INSERT INTO storage VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET copies = copies + ?3", user,
                 withoutRotation(code), copies);
}

extern const Family kStorageFamily = {
    .schema = kSchema,
    .routes =
        {
            {160, listStorage},
            {161, putIn},
            {162, takeOut},
        },
};

}  // namespace backend
