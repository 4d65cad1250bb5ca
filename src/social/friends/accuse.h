#pragma once

// Reporting a player to the operator, over the friends screen.

#include "runtime/image.h"

struct XFRIENDACCUSE {
    bool open = false;
    int userKey = 0;
    int reason = 0;
    Text<512> text;  // the reason's name, until the player types details
};

inline base::Record<XFRIENDACCUSE> xFriendAccuse;

inline base::Loaded<std::array<XIMG, 4>> imgBlock = pictureSet<4>("block%d.png");
constexpr int kReportPanel = 0;
constexpr int kReasonSelector = 1;
constexpr int kReasonRow = 2;
constexpr int kReportIcon = 3;

std::string_view getAccuseName(int reason);

void openAccuse(int userKey);
void drawAccuse();
void keyAccuse();
