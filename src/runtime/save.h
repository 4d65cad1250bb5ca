#pragma once

// The two local files. Each is its record, byte for byte, so the fields keep their order and their sizes.

#include "runtime/common.h"

// "g.dat"
struct XSAVEGAME {
    bool loggedIn = false;
    Text<64> accountId;
    Text<64> accountPassword;
    std::array<char, 7> reservedAfterAccount{};
    int resourceVersion = 0;  // archives applied
    int reservedAfterVersion = 0;
    std::array<int, 2> pangBestScores{};  // couple, friends
    int musicVolume = 0;                  // 0..100
    int effectVolume = 0;
    int lastGiftKey = 0;  // the newest that the player has seen, of each
    int lastPostKey = 0;
    int lastMessageKey = 0;
    std::array<int, 10> tutorialFlags{};
    std::array<char, 216> reservedAfterTutorial{};
    bool fullScreen = false;
    bool showPhotos = false;  // over other players' characters; also the help bubbles of a visited club
    std::array<char, 2> reservedAfterOptions{};
    std::array<int, 128> popupEventDays{};  // the day on which each event pop-up was dismissed
    int infiniteDeckScore = 0;              // of the last challenge, if it was lost
};

// "r.dat"
struct XSAVERANK {
    int previousCount = 0;
    int currentCount = 0;
    int day = 0;                           // of the current order
    std::array<int, 512> previousOrder{};  // user keys of the acquaintances, by rank
    std::array<int, 512> currentOrder{};
    List<int, 128> newCharacters;  // keys
    List<int, 128> newDances;
};

inline base::Kept<XSAVEGAME> xSaveGame;
inline base::Kept<XSAVERANK> xSaveRank;

enum class SaveSlot { Game = 0, Rank = 1 };

void gameSave(SaveSlot slot);

// False when the file is missing or empty. A short file fills only the start of the record.
bool gameLoad(SaveSlot slot);

// Loads both files, and writes the defaults of one that is missing.
void loadSaves();
