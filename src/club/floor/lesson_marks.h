#pragma once

// The hints, touch targets and pointing hands that the tutorial puts on the map. Each acts only in its own steps.
// Points are in map space.

#include "runtime/common.h"

struct XSHOPNPC;

// Steps that other parts of the club wait for as well.
constexpr int kMusicBoxLesson = 10000;
constexpr int kCollectTicketsLesson = 13001;
constexpr int kDjBoothLesson = 14001;
constexpr int kCollectPerformanceLesson = 15000;
constexpr int kGuestEntersStep = 16003;  // also met by closing a guest's card
constexpr int kDjExcitementStep = 16005;
constexpr int kBackToFloorStep = 16007;
constexpr int kFameLesson = 17003;  // opens the shop at the item it names
constexpr int kStageDancerStep = 28000;
constexpr int kShowFriendStep = 23005;    // a visitor is shown
constexpr int kAddFriendStep = 23006;     // the visitor's photo opens the card that adds them
constexpr int kChooseFriendStep = 33001;  // in the friends' Pang lobby, which the party HUD leads to
constexpr int kOpenPartyLesson = 34001;
constexpr int kAvatarLesson = 35001;
constexpr int kOpenCoupleLobbyStep = 38000;

// Before and after a character's figure is drawn at `at`.
void drawLessonMarksBehind(const XSHOPNPC& npc, Point at);
void drawLessonMarks(XSHOPNPC& npc, Point at);

void markEnteringGuest(const XSHOPNPC& passerBy);
void markDj(const XSHOPNPC& dj);
void markAvatar(Point at);
void markVisitorPhoto(Point at, bool first);
void markWorkingBeatBox(Point at);
void markPlayingDjBooth(Point at);
void markTicketBooth(Point at);

// Where the lifted guest may be dropped.
void pointAtWantedItem(int code, Point tilePoint);
void pointAtStreet();
