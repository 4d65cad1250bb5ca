#pragma once

// One music track and any number of effects. Numbers below 50 are music; songs and voices get theirs from the tables.

#include <array>

#include "base/records.h"

enum class Sound {
    ClubMusic = 17,  // the only one that loops
    TitleMusic = 18,
    EditMusic = 19,

    Tap = 200,
    TicketIncome = 201,
    SalesStart = 202,
    GainPop = 203,
    GuestEnters = 204,
    SalesCancel = 205,
    Reveal = 206,
    GuestDrop = 207,
    LevelUp = 208,  // also a fame grade and a quest result
    GainGold = 209,
    GainBeat = 210,
    GainHeart = 211,
    QuestReward = 212,
    QuestDing = 213,
    NewMessage = 214,
    UpdateStart = 215,
    NewMail = 216,
    PartyOpened = 217,
    VoiceGood = 218,  // four cheers, each greater than the last
    VoiceGreat = 219,
    VoiceExcellent = 220,
    VoicePerfect = 221,
    VoiceWow = 222,
    VoiceLetsGo = 223,
    VoiceYeah = 224,
    TimeWarning = 225,
    TimeUp = 226,
    PartySuccess = 227,
    PartyFailure = 228,
    LuckyDraw = 229,
    PartyResult = 230,
    PartyEnter = 231,
    VoiceLovely = 232,
    VoiceFantastic = 233,
    BattleCheer = 234,
    BattleWin = 235,
    GaugeFull = 236,
    Fireworks = 237,
    BattleLose = 238,
};

struct XSOUND {
    bool jukebox = false;  // the club plays the playlist instead of its own track
    int music = 0;         // the track started last, or kNone
    int lastEffect = 0;
    std::array<int, 555> effectHandles{};  // of the latest playing of each
    int musicVolume = 0;                   // 0..100
    int effectVolume = 0;
    int seconds = 0;          // since the music was last looked after
    float appliedVolume = 0;  // 0..1

    bool fadingOut = false;
    int fadeTarget = 0;   // the lowest level
    float fadeLevel = 0;  // 0..100
    float fadeStep = 0;   // per tick
};

inline base::Kept<XSOUND> xSound;

// Music is ignored until the resources are downloaded.
void playSnd(int id);
inline void playSnd(Sound sound) { playSnd(static_cast<int>(sound)); }

void stopSnd();
void stopSndEff(int id);
bool isMusicPlaying();

// Sets both volumes, 0..100, at once.
void setSndVolumes(int music, int effects);

// A target or a step of -1 keeps the old one.
void setSndFadeOut(bool out, int target = -1, float step = -1);

// Moves the fade by the ticks of this frame.
void prcSndFade();

// Once a frame: chooses the music of the current screen, and runs the jukebox and the fade.
void checkSound();
