/*
 * Looks up the word of a script line in a table of SQL updates and runs the one found as a
 * transaction on the backend inside the game.
 */
#include "drive/records.h"

#include "backend/core/call.h"
#include "server/player.h"

namespace drive {
namespace {

struct Field {
    std::string_view name;
    backend::Sql update;
};

constexpr Field kFields[] = {
    {"exp", "UPDATE users SET exp = ? WHERE id = ?"},
    {"fame-grade", "UPDATE users SET fame_grade = ? WHERE id = ?"},
    {"days", "UPDATE users SET attended_days = ? WHERE id = ?"},
    {"notes", "UPDATE users SET notes = ? WHERE id = ?"},
    {"hearts", "UPDATE users SET hearts = ? WHERE id = ?"},
};

}  // namespace

void changeRecord(Player& player, const Line& line) {
    const Field* field = std::ranges::find(kFields, line.text(0), &Field::name);
    if (field == std::end(kFields)) throw Failure("there is no record " + line.text(0));
    // The new value fills the first placeholder and the user's key the second, so each statement
    // in the table has to keep that order.
    player.ownBackend().transact(
        [&](backend::World& world) { world.db.run(field->update, line.integer(1), xPlayer.userKey); });
}

}  // namespace drive
