/*
 * Takes the bytes of a table file and routes them, by file name or table type, to the code that
 * fills the matching records. One constant list ties name, type and filler together, and both
 * lookups search it. Text tables are wrapped in a TableText and handed to their filler, while the
 * binary placement file is read here, straight into the interior catalogue. A new text table needs
 * a type, a filler and a line in the list.
 */
#include "runtime/tables/loader.h"

#include <cstdio>

#include "base/big_endian.h"
#include "runtime/tables/fillers.h"
#include "runtime/tables/interior.h"

namespace {

struct TableFile {
    TableType type;
    std::string_view name;
    // Null for the binary table, which loadInteriorData reads instead; loadExcelParserByte checks
    // for this before the call.
    void (*fill)(const TableText&);
};

constexpr TableFile kTableFiles[] = {
    {TableType::Interior, "Interior_data.dat", fillInterior},
    {TableType::InteriorPlacement, "w.obd", nullptr},
    {TableType::Tuning, "CVariable.dat", fillTuning},
    {TableType::Sales, "Sales_Data.dat", fillSales},
    {TableType::Characters, "Character_Data.dat", fillCharacters},
    {TableType::Dances, "ActionData.dat", fillDances},
    {TableType::Party, "Party_Data.dat", fillParties},
    {TableType::Levels, "Level_Data.dat", fillLevels},
    {TableType::Songs, "Music_Data.dat", fillSongs},
    {TableType::Resources, "resdownload.dat", fillResources},
    {TableType::AiWeights, "AIBalance_Data.dat", fillAiWeights},
    {TableType::AiActions, "AI_Data.dat", fillAiActions},
    {TableType::AiResponses, "AIResponse_Data.dat", fillAiResponses},
    {TableType::Quests, "Quest_Data.dat", fillQuests},
    {TableType::Gifts, "Gift_Data.dat", fillGifts},
    {TableType::Attendance, "LoginReward_Data.dat", fillAttendance},
    {TableType::Expressions, "Animating_Data.dat", fillExpressions},
    {TableType::Gacha, "Gacha_Data.dat", fillGacha},
    {TableType::Relationships, "RelationshipGrade_Data.dat", fillRelationships},
    {TableType::InfiniteStage, "DanceFestival_Data.dat", fillInfiniteStage},
    {TableType::Missions, "CustomMission_Data.dat", fillMissions},
    {TableType::DateQuests, "DateMission_Data.dat", fillDateQuests},
    {TableType::EventQuests, "EventQuest_Data.dat", fillEventQuests},
    {TableType::EventState, "EventState_Data.dat", fillEventState},
    {TableType::EventAttendance, "EventDailyReward_Data.dat", fillEventAttendance},
    {TableType::EventLevelRewards, "LevelupReward_Data.dat", fillEventLevelRewards},
    {TableType::HotDeals, "Hotdeal_Data.dat", fillHotDeals},
    {TableType::Packages, "Package_Data.dat", fillPackages},
    {TableType::EventPopups, "Popup_Data.dat", fillEventPopups},
    {TableType::PartyRanks, "PartyRank_Data.dat", fillPartyRanks},
    {TableType::Dialog, "", fillDialog},  // scripts are read from the package, by number
};

// Four rotations, each with x, y, width and height, at 4 bytes a number: 4 x 4 x 4 = 64. It must
// change together with readPlacement.
constexpr std::size_t kPlacementBytes = 64;

// No footprint reaches beyond the largest floor.
constexpr int kMaxFootprint = 18;

// A line for every byte that does not fit, as the table is read.
void logDropped(base::TableLimit limit, int place) {
    switch (limit) {
        case base::TableLimit::CellBytes: std::printf("오버플러러러러럴러러러러러!!!(%d)\n", place); break;
        case base::TableLimit::Columns:
            // The columns and rows messages print the fixed limit; only the one for cell bytes
            // uses the place.
            std::printf("size2오버플러러러러럴러러러러러!!!(%d)\n", TableText::kMaxColumns);
            break;
        case base::TableLimit::Rows:
            std::printf("size1오버플러러러러럴러러러러러!!!(%d)\n", TableText::kMaxRows + 1);
            break;
    }
}

// The numbers are grouped by field, not by rotation: four x, four y, four widths, four heights.
// Rotation 2 thus has the 3rd, 7th, 11th and 15th number, and the loops cannot be merged. Sizes
// are forced into 0 to 18, so 25 becomes 18 and -1 becomes 0.
void readPlacement(base::BigEndianReader& reader, InteriorItem& item) {
    for (Point& offset : item.drawOffsets) offset.x = reader.int32();
    for (Point& offset : item.drawOffsets) offset.y = reader.int32();
    for (Footprint& footprint : item.footprints) footprint.w = std::clamp(reader.int32(), 0, kMaxFootprint);
    for (Footprint& footprint : item.footprints) footprint.h = std::clamp(reader.int32(), 0, kMaxFootprint);
}

}  // namespace

TableType getExcelTypeNum(std::string_view fileName) {
    for (const TableFile& file : kTableFiles) {
        // The dialog entry has an empty name, so without the first test an empty file name would
        // be taken for it.
        if (!fileName.empty() && file.name == fileName) return file.type;
    }
    // The copy supplies the terminating zero that %s needs and a string_view does not promise.
    std::printf("여기까지들어온거면 완전에러!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!>>%s\n", std::string(fileName).c_str());
    return TableType::Unknown;
}

void loadExcelParserByte(TableType type, std::string_view bytes) {
    const TableText table(bytes, logDropped);
    for (const TableFile& file : kTableFiles) {
        // No entry has the type Unknown, so a file with an unlisted name reaches this loop but
        // fills nothing.
        if (file.type == type && file.fill) file.fill(table);
    }
}

void loadInteriorData(std::string_view bytes) {
    base::BigEndianReader reader(bytes);
    reader.int32();  // the file's head
    // Takes the records beyond the 512 of a kind. With a count of 600, the last 88 must still be
    // read, or the next kind's count would be taken from the middle of a record.
    InteriorItem surplus;
    for (auto& items : xInterior.items) {
        const int count = reader.int32();
        for (int index = 0; index < count; ++index) {
            // Stops before a record that is cut short and keeps those already read. It also ends
            // the loop early when the count promises more than the file holds.
            if (reader.remaining() < kPlacementBytes) return;
            readPlacement(reader, inRange(index, items) ? items[index] : surplus);
        }
    }
}

void loadTableFile(std::string_view fileName, std::string_view bytes) {
    const TableType type = getExcelTypeNum(fileName);
    // Only this type is binary; its bytes would make no sense as rows of text.
    if (type == TableType::InteriorPlacement) {
        loadInteriorData(bytes);
    } else {
        loadExcelParserByte(type, bytes);
    }
}
