/*
 * Turns the rows of the character, dance, expression and AI tables into the records that
 * characterData, danceData, actExpression and the ai functions look up. Characters and dances take
 * their position in the table as their id, so the order of those rows matters. The other tables
 * give the slot in column 0, and a row whose slot lies outside the array is skipped. The id lists
 * for the street and for the dance grades are rebuilt along with their records, while records
 * without a row keep what they had.
 */
#include "runtime/tables/ai.h"
#include "runtime/tables/characters.h"
#include "runtime/tables/fillers.h"
#include "runtime/tables/sales.h"

namespace {

// Builds a complete new record, so `collected` goes back to false, and the collection book's reply
// must be applied after this. The dance slots are clamped: 12 in the table becomes 10, and a
// negative number 0.
XCHARACTERDATA characterOf(const TableRow& row) {
    std::array<int, 3> drinks = numbersAt<3>(row, 21);
    // The table names drinks by their sales ids. The record keeps the index, which is also the
    // drink's position in xBarData.
    for (int& drink : drinks) drink = salesIndex(drink);
    return {.name = row.text(1),
            .description = row.text(35),
            .grade = indexAt(row, 2, kGradeCount),
            .gender = row.number(3) == 0 ? Gender::Female : Gender::Male,
            .job = indexAt<Job>(row, 14, kJobCount),
            .streetKind = StreetKind{row.number(27)},
            .gachaGroup = row.number(33),
            .specialDances = numbersAt<3>(row, 7),
            .specialDrinks = drinks,
            .danceSlots = std::clamp(row.number(13), 0, kMaxDanceSlots),
            .jobPercent = row.number(16),
            .income = row.number(19),
            .fame = row.number(20),
            .performanceSeconds = row.number(15),
            .performanceNotes = row.number(17),
            .performanceExp = row.number(18),
            .excitement = row.number(32),
            .visitPercent = row.number(24),
            .requiredExcitement = row.number(26),
            .staySeconds = row.number(25),
            .tip = row.number(34),
            .pangScorePercent = row.number(28),
            .pangSeconds = row.number(29),
            .power = row.number(11),
            .fameGauge = row.number(30),
            .profitGauge = row.number(31)};
}

AiAction actionOf(const TableRow& row) {
    AiAction action{.kind = AiKind{row.number(7)},
                    .category = AiCategory{row.number(12)},
                    .walkAnimation = Motion{row.number(1)},
                    .animation = Motion{row.number(2)},
                    .minSeconds = row.number(3),
                    .maxSeconds = row.number(4),
                    .moodChange = row.number(8),
                    .emoticon = row.number(6),
                    .walkLine = row.text(13),
                    .line = row.text(14)};
    // Empty columns are dropped, so the list has no gaps: 5, kNone, 7 becomes 5, 7. An action that
    // nobody answers has an empty list.
    for (const int response : numbersAt<3>(row, 9)) {
        if (response != kNone) action.responses.add(response);
    }
    return action;
}

}  // namespace

void fillCharacters(const TableText& table) {
    xStreetCharacters = {};
    // Rows beyond the capacity are ignored.
    for (int id = 0; id < std::min(table.size(), kMaxCharacters); ++id) {
        xCharacterData[id] = characterOf(table[id]);
        const StreetKind kind = xCharacterData[id].streetKind;
        // The record is already filled at this point, so a character that never walks the street
        // can still be looked up by id. A kind without a name is treated the same way.
        if (kind != StreetKind::Common && kind != StreetKind::Special) continue;
        xStreetCharacters.all.add(id);
        (kind == StreetKind::Common ? xStreetCharacters.common : xStreetCharacters.special).add(id);
    }
}

void fillDances(const TableText& table) {
    xDance = {};
    for (int id = 0; id < std::min(table.size(), kMaxDances); ++id) {
        const TableRow& row = table[id];
        // As with characters, this resets `collected`.
        xDanceData[id] = {.name = row.text(1),
                          .animation = Motion{row.number(2)},
                          .score = row.number(3),
                          .grade = indexAt(row, 4, kGradeCount),
                          .gachaGroup = row.number(9)};
        xDance.all.add(id);
        // Uses the number as it stands in the table, not the record's grade. A dance whose number
        // is no valid grade is therefore in `all` but in none of the grade lists.
        if (DanceIds* list = elementAt(xDance.byGrade, row.number(4))) list->add(id);
    }
}

void fillExpressions(const TableText& table) {
    for (const TableRow& row : table) {
        if (Expression* expression = elementAt(xActData, row.number(0))) *expression = Expression{row.number(1)};
    }
}

void fillAiWeights(const TableText& table) {
    for (const TableRow& row : table) {
        // A slot without a row keeps its weight, as nothing is reset first.
        if (int* weight = elementAt(xAi.weights, row.number(0))) *weight = row.number(1);
    }
}

void fillAiActions(const TableText& table) {
    for (const TableRow& row : table) {
        if (AiAction* action = elementAt(xAi.actions, row.number(0))) *action = actionOf(row);
    }
}

void fillAiResponses(const TableText& table) {
    for (const TableRow& row : table) {
        AiResponse* response = elementAt(xAi.responses, row.number(0));
        // Without this check, a row number outside the table would be written through a null
        // pointer.
        if (!response) continue;
        *response = {.animation = Motion{row.number(2)},
                     .minSeconds = row.number(3),
                     .maxSeconds = row.number(4),
                     .moodChange = row.number(7),
                     .emoticon = row.number(6),
                     .line = row.text(9)};
    }
}
