#include "backend/families/storage.h"

namespace backend {
namespace {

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
        },
};

}  // namespace backend
