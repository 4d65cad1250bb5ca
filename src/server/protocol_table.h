#pragma once

#include "server/net_event.h"
#include "server/protocol.h"

class Reply;
class Request;

struct ProtocolRow {
    Protocol protocol;
    NetEvent event;
    void (*build)(Request&);
    void (*handle)(const Reply&) = nullptr;  // without one, any refusal is fatal
};

// Null for a number that is no protocol.
const ProtocolRow* findProtocol(Protocol protocol);

Protocol protocolOf(NetEvent event);
