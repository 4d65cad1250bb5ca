#pragma once

// What the builders and handlers in server/messages are written with.

#include <initializer_list>

#include "server/player.h"
#include "server/queue.h"
#include "server/reply.h"
#include "server/request.h"
#include "server/transport.h"
#include "server/users.h"

// The game's name on the publisher's platform, sent as "game_id".
constexpr std::string_view kGameId = "VANTO_ZANTERIKO";

// The record of a request that only names a club's owner.
struct OwnerRecord {
    int userKey = 0;
};

// In the order of the reward kinds.
enum class Balance { Gold = 0, Pop = 1, Heart = 2, Beat = 3, Exp = 4 };

// What the queued request that is being answered predicted.
int expectedBalance(Balance balance);

// checkSame on each, in this order, under the usual reply keys. False at the first that differs.
bool checkBalances(const Reply& reply, std::initializer_list<Balance> balances);

// "Recv(protocol)(result)실패", which ends the game.
void showRecvFailure(const Reply& reply);

// RESULT 1: "Recv(1)실패", which ends the game.
void failOnRecvError(const Reply& reply);

// "(protocol)실패", as a popup that ends the game or as a notice.
void showProtocolFailure();
void showProtocolNotice();

// The server has refused the words of something that others would read.
void showBannedWords();

// The three usual ways in which a handler starts: `if (refused(reply)) return;`. Each is true for any RESULT but 0.
bool refused(const Reply& reply);            // every refusal: showRecvFailure
bool refusedFatally(const Reply& reply);     // RESULT 1: showProtocolFailure
bool refusedWithNotice(const Reply& reply);  // RESULT 1: showProtocolNotice

// A refused link of the start-up chain, whatever its RESULT: showProtocolFailure, as nothing else would lead on from
// the title.
bool startUpRefused(const Reply& reply);

// The same for a page of a list.
bool pageRefused(const Reply& reply);
