#pragma once

// The request queue: first in, first out, one request outstanding.

#include <span>
#include <type_traits>

#include "server/net_event.h"
#include "server/transport.h"

constexpr std::size_t kMaxRequestRecordBytes = 1664;

// Queues a request that has no record.
void addNetEvent(NetEvent type, const ExpectedBalances& expected = {});

void addNetEvent(NetEvent type, void* record, std::span<const std::byte> parameters, const ExpectedBalances& expected);

// Queues a request. The parameters go into its `record` when it is sent, and stay there for the reply's handler:
//     addNetEvent(NetEvent::ShopOut, xNetShopOut, {.guestKey = key}, {.beat = xPlayer.beat});
template <class Record>
void addNetEvent(NetEvent type, Record& record, const std::type_identity_t<base::Held<Record>>& parameters,
                 const ExpectedBalances& expected = {}) {
    using Fields = base::Held<Record>;
    static_assert(std::is_trivially_copyable_v<Fields> && sizeof(Fields) <= kMaxRequestRecordBytes);
    Fields& fields = record;
    addNetEvent(type, &fields, std::as_bytes(std::span(&parameters, 1)), expected);
}

// Requests that wait or are out.
int netEventCount();

// One tick: sends the head, or removes it once its reply has come.
void prcNetEvent();

// The reply to the head has come.
void completeNetEvent();

// Drops every request that has not been sent.
void dropWaitingNetEvents();
