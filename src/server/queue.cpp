/*
 * Requests wait in a list of which only the head is ever sent. prcNetEvent() sends it once,
 * completeNetEvent() marks it done, and a tick that finds it done removes it, so the next request
 * goes out on a later tick.
 */
#include "server/queue.h"

#include <cstdio>
#include <cstring>

#include "server/protocol_table.h"

namespace {

constexpr int kCrowded = 150;

struct XNETEVENT {
    Protocol protocol = Protocol::None;
    bool sent = false;
    bool done = false;
    ExpectedBalances expected;
    void* record = nullptr;
    std::size_t recordBytes = 0;
    std::array<std::byte, kMaxRequestRecordBytes> parameters{};
};

base::Record<List<XNETEVENT, 256>> xNetEvent;

void send(XNETEVENT& slot) {
    slot.sent = true;
    // Copied now and not when queued: requests may share a record, and an earlier one may still
    // need it for its reply.
    if (slot.record) std::memcpy(slot.record, slot.parameters.data(), slot.recordBytes);
    xNet.expected = slot.expected;
    netSend(slot.protocol, Route::Queued);
}

}  // namespace

void addNetEvent(NetEvent type, const ExpectedBalances& expected) { addNetEvent(type, nullptr, {}, expected); }

void addNetEvent(NetEvent type, void* record, std::span<const std::byte> parameters, const ExpectedBalances& expected) {
    const Protocol protocol = protocolOf(type);
    if (protocol == Protocol::None) return;
    if (XNETEVENT* slot = xNetEvent.add({.protocol = protocol, .expected = expected, .record = record})) {
        slot->recordBytes = parameters.size();
        std::ranges::copy(parameters, slot->parameters.begin());
    }
    // Only prints; the request stays queued.
    if (xNetEvent.size() > kCrowded) std::puts("멈쳐라");
}

int netEventCount() { return xNetEvent.size(); }

void prcNetEvent() {
    if (xNetEvent.empty()) return;
    XNETEVENT& head = xNetEvent[0];
    if (!head.sent) send(head);
    if (head.done) xNetEvent.remove(0);
}

void completeNetEvent() {
    // A reply that comes while the head is still unsent is ignored.
    if (!xNetEvent.empty() && xNetEvent[0].sent) xNetEvent[0].done = true;
}

// Works from the back and stops at a sent request, which still awaits its reply.
void dropWaitingNetEvents() {
    while (!xNetEvent.empty() && !xNetEvent.back().sent) xNetEvent.remove(xNetEvent.size() - 1);
}
