#pragma once

#include <string_view>

#include "runtime/common.h"

enum class TableType {
    Unknown = -1,
    Interior = 0,
    InteriorPlacement = 1,  // the one binary table
    Tuning = 2,
    Sales = 3,
    Characters = 4,
    Dances = 5,
    Party = 6,
    Levels = 7,
    Songs = 8,
    Resources = 9,
    AiWeights = 10,
    AiActions = 11,
    AiResponses = 12,
    Quests = 13,
    Gifts = 14,
    Attendance = 15,
    Expressions = 16,
    Gacha = 17,
    Relationships = 18,
    InfiniteStage = 19,
    Missions = 20,
    DateQuests = 21,
    EventQuests = 22,
    EventState = 23,
    EventAttendance = 24,
    EventLevelRewards = 25,
    HotDeals = 26,
    Packages = 27,
    EventPopups = 28,
    PartyRanks = 29,
    Dialog = 30,
};

// The names of the resource archives, one for each version step: their number is the newest resource version.
inline base::Loaded<List<Text<128>, 64>> xResourceData;

TableType getExcelTypeNum(std::string_view fileName);

// Fills the records of one text table. Any bytes are accepted; rows that fit no record are skipped.
void loadExcelParserByte(TableType type, std::string_view bytes);

// Fills in the catalogue's draw offsets and footprints from "w.obd".
void loadInteriorData(std::string_view bytes);

// One of the two, as the file's name says.
void loadTableFile(std::string_view fileName, std::string_view bytes);
