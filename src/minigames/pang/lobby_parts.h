#pragma once

// What the two lobbies, and the dance setting over them, have in common.

#include "club/floor/lesson_marks.h"
#include "minigames/pang_lobby.h"

// The lessons that lead through them.
constexpr int kFriendSeatsStep = 33002;
constexpr int kStartGameStep = 33003;
constexpr int kChoosePartnerStep = 38001;
constexpr int kSetDanceStep = 38002;
constexpr int kSameDanceStep = 38003;

// The special partner while it has uses left, then the other members of the party.
void listPangCandidates(PangLobby& lobby, bool (*suits)(int userKey));

// The background with `help`, the hearts and the buttons.
void drawPangLobbyFrame(PangLobby& lobby, PangMode mode, std::string_view help);

// `mark` draws over a row what shows that it is selected.
void drawPangCandidates(PangLobby& lobby, void (*mark)(const GridCell& row));

// A card's `x` is its middle.
Point pangCardSlot(int x, int color);
void drawPangCard(int x, const PangPartner& owner);
void drawOwnPangCard(int x);
void drawPangBonus(Point at, std::string_view name, PangMode mode);

// The pulsing heart of a dance that both of a couple have, on the corner of its slot.
void drawPangLobbyHeartAny(Point slot);

// Deals with the buttons and the list; gives the candidate who was tapped, or kNone.
int keyPangLobbyControls(PangLobby& lobby, PangMode mode);
