#pragma once

#include <gmock/gmock.h>

#include "runtime/popup.h"
#include "server/message.h"
#include "support/engine_fixture.h"

// A signed-in player without a server: the test reads the requests and writes the replies.
class MessageTest : public EngineTest {
protected:
    static constexpr int kUserKey = 100;

    MessageTest() {
        xPlayer.userKey = kUserKey;
        xPlayer.shardingKey = 3;
        xPlayer.memberNo = 7001;
        xPlayer.nicknameNo = 8001;
    }

    // `members` is the inside of a JSON object.
    static void receive(Protocol protocol, const std::string& members = "", Route route = Route::Direct) {
        setRecv(format(R"({"PROTOCOL": %d%s%s})", -toInt(protocol), members.empty() ? "" : ", ", members.c_str()),
                route);
    }

    // The request that went out last.
    static Reply sent() { return *Reply::parse(requestBody(xNet.protocol)); }

    // Sends the head of the queue, and gives its request.
    static Reply sendQueued() {
        prcNetEvent();
        return sent();
    }

    // Answers the head of the queue, and removes it.
    static void answerQueued(const std::string& members = "") {
        receive(xNet.protocol, members, Route::Queued);
        prcNetEvent();
    }

    // The text of the open popup of that type, which is closed; empty when there is none.
    static std::string takePopup(Popup type) {
        if (!isPopupOpen() || xPopup.type != type) return "";
        playState = PlayState::None;
        return xPopup.message.str();
    }
};
