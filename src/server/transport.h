#pragma once

// One HTTP POST per request, one JSON object each way.

#include "runtime/common.h"
#include "server/protocol.h"

// The totals that the client shows already and that the reply must confirm; kNone where it predicts nothing.
struct ExpectedBalances {
    int gold = kNone;
    int pop = kNone;
    int beat = kNone;
    int exp = kNone;
    int heart = kNone;
};

struct XNET {
    bool inFlight = false;
    int wait = 0;                         // seconds without the reply
    Protocol protocol = Protocol::None;   // the last one sent, which failure texts quote
    Protocol answering = Protocol::None;  // of the reply that is being handled
    ExpectedBalances expected;            // of the queued request that is out

    // Cleared by a direct send and set by its reply: club loading steps on it.
    bool directReplyArrived = false;

    // From a logout or withdrawal to the next login: the token has ended, so what the club still sends is refused.
    bool signingOut = false;

    // Advanced whenever an account is left: a reply to what an earlier one sent must not be taken for the next one's.
    int accountsLeft = 0;

    // The login's, which every request carries in its "Authorization" header from the login on.
    Text<256> accessToken;

    Text<128> contentServer;
    Text<128> loginServer;
    Text<128> gameServer;
    Text<128> webPage;  // opened by the link popup
    Text<128> itemIdText;
};

inline base::Kept<XNET> xNet;

// Sent as "CLIENT".
constexpr int kClientCode = 0;

enum class Route { Direct, Queued };

// The protocol's request, built from its record.
std::string requestBody(Protocol protocol);

void netSend(Protocol protocol, Route route = Route::Direct);

// The account is left: the replies to what it has sent are dropped when they come.
void dropSentRequests();

// Handles a finished exchange; a failed one has an empty body.
void setRecv(std::string_view body, Route route);

// Whether the server agrees with a predicted balance. If not, the game is over, and the handler must return at once.
[[nodiscard]] bool checkSame(int expected, int received);

// After each drawn frame: the spinner, then the retry popup, while a reply is overdue.
void prcNetWatchdog();

// The player has chosen to go on waiting.
void postponeRetry();
