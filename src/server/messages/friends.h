#pragma once

// Friends, acquaintances, social help, profiles and reports.

#include "server/message.h"

// Direct.
void requestHelpList(int ownerKey);

// The same for the own club, through the queue.
void requestHelpRefresh();

enum class FriendListType { Acquaintances = 0, Blocked = 1, Friends = 2 };

void requestJiInList(FriendListType type);
void buildGetJiInList(Request& request);
void recvGetJiInList(const Reply& reply);

enum class RelationChange { Unblock = 0, Block = 1, Delete = 3 };

void requestEditJiIn(int userKey, RelationChange change);
void buildEditJiIn(Request& request);
void recvEditJiIn(const Reply& reply);

void requestAddFriend(int userKey, int characterKey);
void buildAddFriend(Request& request);
void recvAddFriend(const Reply& reply);

struct HelpMark;

// The mark that the player leaves in the visited club.
void requestHelpSend(const HelpMark& mark);
void buildHelpSend(Request& request);

void buildHelpList(Request& request);
void recvHelpList(const Reply& reply);

// A mark in the own club, whose reward is on the counters already.
void requestHelpRecv(const HelpMark& mark);
void buildHelpRecv(Request& request);
void recvHelpRecv(const Reply& reply);

void requestFriendSearch(std::string_view nickname);
void buildFriendSearch(Request& request);
void recvFriendSearch(const Reply& reply);

void requestMiniProfile(int userKey);
void buildMiniProfile(Request& request);
void recvMiniProfile(const Reply& reply);

// Direct: introduces the owner of the club that is being visited, whose characters have just been loaded.
void requestFriendInit(int ownerKey);
void buildFriendInit(Request& request);

void recvThemeList(const Reply& reply);

void requestFriendAccuse(int userKey, int reason, std::string_view text);
void buildFriendAccuse(Request& request);
void recvFriendAccuse(const Reply& reply);
