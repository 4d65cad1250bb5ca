#pragma once

#include "runtime/tables/kinds.h"

// The slots of the tuning table. A name that says "by" is the first of a run: see tuning(slot, offset).
enum class Tuning {
    SpawnSeconds = 0,         // between two passers-by
    VisitorWeightByKind = 1,  // four percentages
    StreetLimit = 5,          // characters on the street at once
    FinishNowBasePrice = 6,   // pop
    FinishNowSecondsPerPop = 7,
    CapacityByExtraWidth = 30,  // guests, for floors 8..19 tiles wide
    SocialPop = 56,             // what a help or a gift between friends pays, and the intimacy that it adds
    SocialHearts = 57,
    SocialPopIntimacy = 58,
    SocialHeartIntimacy = 59,
    SongRequestIntimacy = 60,
    SocialHelpIntimacy = 61,
    SocialNotes = 62,
    SocialGold = 63,
    SocialExp = 64,
    SellPriceByGrade = 65,    // gold, for a character or a dance
    ComposeGoldByGrade = 71,  // grades 0..4
    PangBlockScore = 82,      // for each block of a chain beyond the second
    InstantEntryCapacity = 83,
    PartyMemberLimit = 103,
    SpeechPercent = 104,
    DataVersion = 105,
    OperatorDanceBySlot = 106,  // ten dances
    AnalyticsOn = 116,
    ComposePopByGrade = 117,  // grades 0..4
    InvitationLimit = 122,    // for each party
    FreeInvitations = 123,
    InvitationHearts = 124,
    LoadingPictureOnByIndex = 142,  // ten switches
    PhotoIntimacyBySlot = 153,      // needed to see each of a visited owner's six photos
    RoseIntimacy = 159,
    FirstReminderSeconds = 161,  // until the local pushes that ask an absent player back
    SecondReminderSeconds = 162,
    RankingResetWeekday = 163,  // 0 is Monday
    RankingResetSeconds = 164,  // into that day
};

inline base::Loaded<std::array<int, 166>> xChs{};

inline int tuning(Tuning slot, int offset = 0) { return rowAt(xChs, toInt(slot) + offset); }
