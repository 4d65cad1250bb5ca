/*
 * Compares the balances in a server reply with the expected ones and turns failed replies into
 * messages. The functions that test for refusal return true when the reply is not ok, and differ
 * in which results they announce and whether by a notice or a fatal message.
 */
#include "server/message.h"

#include "runtime/popup.h"

namespace {

struct BalanceField {
    int ExpectedBalances::*expected;
    std::string_view replyKey;
};

// By Balance.
constexpr std::array<BalanceField, 5> kBalanceFields{{
    {&ExpectedBalances::gold, "gold"},
    {&ExpectedBalances::pop, "total_balance"},
    {&ExpectedBalances::heart, "heart"},
    {&ExpectedBalances::beat, "beat"},
    {&ExpectedBalances::exp, "exp"},
}};

std::string protocolFailureText() { return format("(%d)실패\n", toInt(xNet.protocol)); }

}  // namespace

// Follows the member pointer in the balance's row, so the rows must keep the order of the enum.
int expectedBalance(Balance balance) { return xNet.expected.*kBalanceFields[toInt(balance)].expected; }

bool checkBalances(const Reply& reply, std::initializer_list<Balance> balances) {
    // Stops at the first mismatch, so later balances are not compared; an empty list passes.
    return std::ranges::all_of(balances, [&](Balance balance) {
        return checkSame(expectedBalance(balance), reply[kBalanceFields[toInt(balance)].replyKey]);
    });
}

// Takes the protocol number from the reply, whereas protocolFailureText takes it from xNet.
void showRecvFailure(const Reply& reply) { showFatal(format("Recv(%d)(%d)실패\n", reply["PROTOCOL"], reply.result())); }

void failOnRecvError(const Reply& reply) {
    if (reply.result() == 1) showFatal(format("Recv(%d)실패\n", reply.result()));
}

void showProtocolFailure() { showFatal(protocolFailureText()); }

void showProtocolNotice() { showNotice(protocolFailureText()); }

void showBannedWords() { showNotice("비방or욕설은 사용하실수 없습니다."); }

bool refused(const Reply& reply) {
    if (!reply.ok()) showRecvFailure(reply);
    return !reply.ok();
}

// Announces result 1 alone; another failure still returns true, but without a message.
bool refusedFatally(const Reply& reply) {
    if (reply.result() == 1) showProtocolFailure();
    return !reply.ok();
}

bool refusedWithNotice(const Reply& reply) {
    if (reply.result() == 1) showProtocolNotice();
    return !reply.ok();
}

bool startUpRefused(const Reply& reply) {
    if (!reply.ok()) showProtocolFailure();
    return !reply.ok();
}

bool pageRefused(const Reply& reply) {
    if (reply.result() == 1) showNotice(format("(실패코드 : %d)", toInt(xNet.protocol)));
    return !reply.ok();
}
