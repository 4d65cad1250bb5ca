/*
 * Sends each request as a JSON POST and passes the reply to the handler of its row in the protocol
 * table. netSend() raises xNet.inFlight, and setRecv() lowers it once the reply has been handled;
 * after an unreadable reply, a refused status or a balance that differs it stays raised.
 * prcNetWatchdog() measures the wait by the same flag. Replies to requests of an account that has
 * been left are dropped before setRecv() sees them.
 */
#include "server/transport.h"

#include <json/json.h>

#include "club/world_map.h"
#include "engine/director.h"
#include "engine/http_client.h"
#include "runtime/loading.h"
#include "runtime/popup.h"
#include "server/message.h"
#include "server/protocol_table.h"

namespace {

constexpr std::size_t kReplyLimit = 409'600;  // bytes; a reply must stay below
constexpr int kStatusBalanceLoadFailed = 300;

// Seconds.
constexpr int kLongestCountedGap = 2;  // a longer one was spent in the background
constexpr int kSpinnerAfter = 8;
constexpr int kRetryAfter = 16;
constexpr int kWaitAfterPostponing = 5;

// Set by a failed checkSame: the request then stays in flight.
base::Record<bool> balanceDiffered = false;

// Whether the reply is to be handled.
bool checkStatus(int status) {
    // This status shows its message and the reply is still dispatched; other nonzero ones return
    // false, and setRecv() stops there.
    if (status == kStatusBalanceLoadFailed) {
        showFatal("네트워크가 불안정합니다.\n(밸런스 로딩실패)");
    } else if (status != 0) {
        showFatal(format("네트워크가 불안정합니다.\n%dERR(%d)", status, toInt(xNet.protocol)));
        return false;
    }
    return true;
}

void dispatch(const Reply& reply) {
    // A reply carries its request's number negated: the answer to protocol 12 says -12, and
    // negating it again finds row 12.
    const int negated = reply.within("PROTOCOL", -toInt(Protocol::LightPush), 0);
    const ProtocolRow* row = findProtocol(static_cast<Protocol>(-negated));
    if (row && row->handle) {
        // Set before the call, so that the handler can tell which protocol it is answering.
        xNet.answering = row->protocol;
        row->handle(reply);
    } else if (!reply.ok()) {
        showRecvFailure(reply);
    }
}

}  // namespace

std::string requestBody(Protocol protocol) {
    Json::Value object(Json::objectValue);
    Request request(object);
    request.add("PROTOCOL", protocol);
    // The row adds the protocol's own fields after the number; a protocol without a row sends the
    // number alone.
    if (const ProtocolRow* row = findProtocol(protocol)) row->build(request);
    return Json::StyledWriter().write(object);
}

void netSend(Protocol protocol, Route route) {
    xNet.inFlight = true;
    xNet.wait = 0;
    xNet.protocol = protocol;
    if (route == Route::Direct) xNet.directReplyArrived = false;

    const bool forLoginServer = protocol == Protocol::IdMake || protocol == Protocol::Login;
    engine::HttpRequest request{.method = engine::HttpMethod::Post,
                                .url = (forLoginServer ? xNet.loginServer : xNet.gameServer).str(),
                                .headers = {"Content-Type: application/json"},
                                .body = requestBody(protocol)};
    if (!xNet.accessToken.empty()) request.headers.push_back("Authorization: Bearer " + xNet.accessToken.str());
    engine::director().http().send(std::move(request),
                                   [route, sender = xNet.accountsLeft](const engine::HttpResponse& response) {
                                       // The count was copied when the request left. Sent at 3,
                                       // with the account left meanwhile, it meets 4 and the reply
                                       // is dropped.
                                       if (sender == xNet.accountsLeft) setRecv(response.body, route);
                                   });
}

void dropSentRequests() {
    ++xNet.accountsLeft;
    xNet.inFlight = false;
    xNet.wait = 0;
}

void setRecv(std::string_view body, Route route) {
    const std::optional<Reply> reply = body.size() < kReplyLimit ? Reply::parse(body) : std::nullopt;
    if (!reply) {
        showFatal(format("네트워크가 불안정합니다.\n(%d=size0)", toInt(xNet.protocol)));
        return;
    }

    if (route == Route::Queued) {
        // Done before the status is looked at, so a refused request does not stay at the head of
        // the queue.
        completeNetEvent();
    } else {
        xNet.directReplyArrived = true;
    }
    // Only the withdrawal's own reply still matters; the others are refused, and the club is left anyway.
    if (xNet.signingOut && (*reply)["PROTOCOL"] != -toInt(Protocol::Withdraw)) {
        xNet.inFlight = false;
        return;
    }
    if (!checkStatus((*reply)["STATUS"])) return;

    // checkSame() only ever raises this, so it is lowered before each dispatch.
    balanceDiffered = false;
    dispatch(*reply);
    if (!balanceDiffered) xNet.inFlight = false;
}

bool checkSame(int expected, int received) {
    // With kNone the client predicted nothing, and any total is accepted.
    if (expected == kNone || expected == received) return true;
    balanceDiffered = true;
    showFatal(format("%d번 프로토콜 금액오류(%d!=%d)", toInt(xNet.protocol), expected, received));
    return false;
}

void prcNetWatchdog() {
    // The wait starts over here instead of pausing, so time from an earlier request or from the
    // mail screen is not counted.
    if (!xNet.inFlight || onScreen(Screen::Mail)) {
        xNet.wait = 0;
        return;
    }
    if (xGame.seconds <= kLongestCountedGap) xNet.wait += xGame.seconds;

    const bool askingToRetry = isPopupOpen() && xPopup.type == Popup::NetworkRetry;
    if (xNet.wait > kSpinnerAfter && !askingToRetry) drawConecting();
    if (xNet.wait > kRetryAfter && playState == PlayState::None) openPopup(Popup::NetworkRetry);
}

// From 5 the spinner returns after 4 more counted seconds, at 9, and the retry popup after 12, at
// 17.
void postponeRetry() { xNet.wait = kWaitAfterPostponing; }
