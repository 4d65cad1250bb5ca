#pragma once

// Helping in a friend's club, and collecting what friends have left in one's own.

#include <optional>

#include "club/event_box.h"
#include "club/help_marks.h"

// The bubble that help puts on a target: a friend's mark, or in a visited club the offer to help. Nothing when the
// target may show a bubble of its own. A mark's index is noted in `box`.
std::optional<Bubble> helpBubble(XEVENTBOX& box, HelpKind kind, int targetKey);

void giveHelp(HelpKind kind, int targetKey);

// False when the mark has to stay for another day.
bool acceptHelp(HelpMark mark);

struct XUSERDATA;

// What the player and the other user are told of a favour.
void announceIntimacy(const XUSERDATA& user, int points);
void tellByMessenger(const XUSERDATA& user, std::string_view text);
