#pragma once

// What lies over the club's floor: the profile, the counters, and the buttons that lead to every other screen.

#include "runtime/touch.h"

// The switch menu's items, from its toggle leftwards.
enum class MenuItem { Options = 0, Shop = 1, Edit = 2, StageEdit = 3, Characters = 4, Dances = 5 };
constexpr int kMenuItems = 6;

// A button that was not drawn in this frame has no area.
struct HudButtons {
    XTOUCH photo;
    XTOUCH name;
    XTOUCH guests;
    XTOUCH excitement;
    XTOUCH music;

    XTOUCH webPage;
    XTOUCH posts;
    XTOUCH gifts;
    XTOUCH messages;
    XTOUCH subscription;
    XTOUCH hotDeal;

    XTOUCH infinite;
    XTOUCH party;

    XTOUCH dailyBonus;
    XTOUCH eventDailyBonus;
    XTOUCH eventLevelUp;
    XTOUCH platform;
    XTOUCH coupon;

    XTOUCH friends;
    XTOUCH photoSwitch;
    XTOUCH refresh;
    XTOUCH corner;  // the switch menu's toggle at home, and the way home elsewhere
    std::array<XTOUCH, kMenuItems> menuItems;
    std::array<XTOUCH, 3> shortcuts;  // in the order of kMenuShortcuts

    XTOUCH ownersCharacters;
    XTOUCH addFriend;
    XTOUCH previousFriend;
    XTOUCH nextFriend;
};

// The items that also have a button of their own in the bottom row, from the right.
inline constexpr std::array kMenuShortcuts{MenuItem::Edit, MenuItem::Dances, MenuItem::Characters};

struct XWORLDMAPUI {
    HudButtons buttons;
    std::array<XTOUCH, 4> counters;  // by Currency

    int slideStep = 0;    // 0..24; the HUD makes way for a dialog
    int slide = 0;        // pixels
    int fadeTicks = 0;    // until it is fully shown
    int idleSeconds = 0;  // on the floor, since the last touch

    bool menuOpen = false;
    int menuMode = 0;      // how many items the switch menu shows, set by each tick
    int menuPosition = 0;  // 0..28
};

inline base::Record<XWORLDMAPUI> xWorldMapUi;

enum class InfoPanel { LevelAndFame = 0, Excitement = 1, Guests = 2 };

struct XUIINFO {
    std::array<bool, 3> open{};  // by InfoPanel
    std::array<XTOUCH, 3> areas;
};

inline base::Record<XUIINFO> xUiInfo;

enum class EtcState { Closed = 0, Open = 1, Closing = 2, Opening = 3 };

// The drawer on the right edge.
struct XETCUI {
    EtcState state = EtcState::Closed;
    int step = 0;
    XTOUCH tab;
};

inline base::Record<XETCUI> xEtcUi;

// The games-service button and its drop-down.
struct XGOOGLEFEATURED {
    bool open = false;
    int position = 0;  // 0..7
    XTOUCH button;
    XTOUCH achievements;
    XTOUCH leaderboards;
};

inline base::Record<XGOOGLEFEATURED> xGoogleFeatured;

// For entering a club: closes the panels and menus, and fades the HUD in.
void initWorldMapUi();

void prcUi();
void prcSwitchMenu();
void drawWorldMapUi();

// The currency counters that stay over a screen.
struct HudCounters {
    bool notes = false;
    bool hearts = false;
    bool pop = false;
    bool gold = false;

    bool any() const { return notes || hearts || pop || gold; }
};

void drawWorldMapUi2(HudCounters counters);

void drawUiInfo(int x, int y, InfoPanel panel);

// Those of the three info panels that are open.
void drawUiInfoPanels();

int hudAlpha();

// The player has touched the screen.
inline void wakeHud() { xWorldMapUi.idleSeconds = 0; }

// True when a button took the touch.
bool keyWorldMapUi();
