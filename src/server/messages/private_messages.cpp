/*
 * Pages through the player's messages, sends new ones or answers, and deletes them, each by way of
 * a record that the request fills and the build function reads. Received messages are appended to
 * xMessage.messages, whose first row is taken as the newest. Sending and deleting clear
 * xWorldMap.connecting whatever the result, and a deletion drops the whole loaded list.
 */
#include "server/messages/private_messages.h"

#include "club/world_map.h"
#include "runtime/save.h"
#include "social/messages.h"

namespace {

struct MessageRecord {
    // The last key received when listing, the message to remove when deleting.
    int messageKey = 0;
};

struct XNETMESSAGESEND {
    int receiverKey = 0;
    Text<256> text;
    // This and the two fields below keep their defaults unless the message is an answer;
    // answeredKey alone decides the state that is sent.
    int answeredKey = kNone;
    Text<512> answeredText = kNoText;
    Text<64> answeredDate = kNoText;
};

base::Record<MessageRecord> xNetMessageList;
base::Record<MessageRecord> xNetMessageDel;
base::Record<XNETMESSAGESEND> xNetMessageSend;

// The S fields belong to the message and its sender; RContent and Rdate hold the earlier text that
// goes with it.
void readMessage(const Reply& element) {
    readUser(element["SenduserKey"], element, {"SShardingKey", "SstrNickName", "Sphoto0"});
    xMessage.messages.add({.key = element["MessageKey"],
                           .senderKey = element["SenduserKey"],
                           .text = element.text("SContent"),
                           .date = element.text("Sdate"),
                           .answered = element.flag("state"),
                           .earlierText = element.text("RContent"),
                           .earlierDate = element.text("Rdate")});
    xMessagePaging.lastReceived = element["MessageKey"];
}

}  // namespace

void requestMessages(int lastKey) { addNetEvent(NetEvent::MessageList, xNetMessageList, {lastKey}); }

void buildMessageList(Request& request) { request.addOwnKeys().add("LastMessageKey", xNetMessageList.messageKey); }

void recvMessageList(const Reply& reply) {
    if (pageRefused(reply) || !xMessagePaging.continuesWith(xNetMessageList.messageKey)) return;
    auto& messages = xMessage.messages;
    // One element takes one row, so the free rows are the limit: a list of 30 with 28 filled takes
    // 2 more.
    for (const Reply& element : reply.list("Message", messages.capacity() - messages.size())) readMessage(element);
    // Later pages leave the first row as it was, so they end here once its key has been saved.
    if (messages.empty() || messages[0].key == xSaveGame.lastMessageKey) return;

    xMessage.newMessage.pending = true;
    xSaveGame.lastMessageKey = messages[0].key;
    gameSave(SaveSlot::Game);
}

void requestSendMessage(int receiverKey, std::string_view text, const PrivateMessage* answered) {
    addNetEvent(NetEvent::MessageSend, xNetMessageSend,
                answered ? XNETMESSAGESEND{receiverKey, text, answered->key, answered->text, answered->date}
                         : XNETMESSAGESEND{receiverKey, text});
}

void buildMessageSend(Request& request) {
    const XNETMESSAGESEND& message = xNetMessageSend;
    request.addOwnKeys().add("photo0", ownUser().photos[0]).add("strNickName", xPlayer.nickname);
    request.add("RuserKey", message.receiverKey).add("RshardingKey", getUserShardingKey(message.receiverKey));
    request.add("SContent", message.text).add("state", message.answeredKey != kNone);
    request.add("RContent", message.answeredText).add("Rdate", message.answeredDate);
    request.add("MessageKey", message.answeredKey);
}

void recvMessageSend(const Reply& reply) {
    constexpr int kBannedWords = 2;
    xWorldMap.connecting = false;
    if (reply.result() == kBannedWords) showBannedWords();
    if (refusedFatally(reply)) return;
    closeSendMessage();
    // The |= keeps the marks that are already set, as the loop passes over every message.
    for (PrivateMessage& message : xMessage.messages) message.answered |= message.key == xNetMessageSend.answeredKey;
}

void requestDeleteMessage(int messageKey) { addNetEvent(NetEvent::MessageDel, xNetMessageDel, {messageKey}); }

void buildMessageDel(Request& request) { request.addOwnKeys().add("MessageKey", xNetMessageDel.messageKey); }

void recvMessageDel(const Reply& reply) {
    constexpr int kAlreadyGone = 2;
    xWorldMap.connecting = false;
    // A message that is already gone counts as deleted, since the loaded list is out of date
    // either way.
    reply.ok() || reply.result() == kAlreadyGone ? forgetMessages() : showProtocolFailure();
}
