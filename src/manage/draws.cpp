/*
 * Starts the shop's draws of characters and dances from a product's row number. startDraw records
 * the row as picked and branches by kind; the free and single paths test their conditions first,
 * then send the request and put xCashShop into the awaiting state for that prize. Prices and
 * waiting times come from drawProductData under the same row number, so the order of kProducts
 * must stay in step with that table.
 */
#include "manage/draws.h"

#include "club/counters.h"
#include "club/inventory.h"
#include "manage/interior_shop.h"
#include "manage/ten_pull.h"
#include "progress/tutorial.h"
#include "runtime/popup.h"
#include "runtime/tables/sales.h"
#include "server/messages/draws.h"

namespace {

constexpr std::array<DrawProduct, 10> kProducts{{
    {DrawKind::Free, Prize::Character, Currency::None, {39, kNone}},
    {DrawKind::Free, Prize::Character, Currency::None, {40, kNone}},
    {DrawKind::Free, Prize::Dance, Currency::None, {111, kNone}},
    {DrawKind::Free, Prize::Dance, Currency::None, {112, kNone}},
    {DrawKind::Single, Prize::Character, Currency::Gold, {6, kNone}, "일반 캐릭터 뽑기"},
    {DrawKind::Single, Prize::Character, Currency::Pop, {8, kNone}, "프리미엄 캐릭터 뽑기"},
    {DrawKind::Single, Prize::Dance, Currency::Gold, {106, kNone}, "일반 댄스 뽑기"},
    {DrawKind::Single, Prize::Dance, Currency::Pop, {108, kNone}, "프리미엄 댄스 뽑기"},
    {DrawKind::Ten, Prize::Character, Currency::Pop, {37, 38}, "10연속 캐릭터 뽑기"},
    {DrawKind::Ten, Prize::Dance, Currency::Pop, {109, 110}, "10연속 댄스 뽑기"},
}};

void await(Prize prize) { xCashShop = prize == Prize::Dance ? CashShop::AwaitingDance : CashShop::AwaitingCharacter; }

void startFreeDraw(int slot) {
    // A reference, so the reset below restarts the stored timer. The wait must be exceeded: with
    // freeSeconds at 300, a count of 300 is refused and 301 passes.
    int& waited = xInteriorShop.freeDrawSeconds[slot];
    if (waited <= drawProductData(slot).freeSeconds) {
        return showNotice("남은 시간이 모두 지난후\n이용 하실 수 있습니다.");
    }
    waited = 0;
    requestFreeDraw(slot);
    await(kProducts[slot].prize);
}

void startSingleDraw(const DrawProduct& product, int price) {
    if (!payForDraw(product, price)) return;
    requestDraw(product.prize, product.currency);
    await(product.prize);
    if (product.prize == Prize::Character) meetTutoGoal(kDrawLesson);
}

}  // namespace

const DrawProduct& drawProduct(int product) { return rowAt(kProducts, product); }

bool payForDraw(const DrawProduct& product, int price) {
    // Room is tested before money, and a count of exactly kCharacterLimit is already refused.
    // Dances skip this test.
    if (product.prize == Prize::Character && xInventoryCharacter.size() >= kCharacterLimit) {
        showNotice(format("최대치 초과(%d명)", kCharacterLimit));
        return false;
    }
    if (!canPay(product.currency, price)) return false;
    pay(product.currency, price, product.label);
    return true;
}

void startDraw(int product) {
    // Has to come first: the row indexes kProducts directly below, and a bad one leaves the
    // previous pick in place.
    if (!inRange(product, kProducts)) return;
    xInteriorShop.picked = product;
    switch (kProducts[product].kind) {
        case DrawKind::Free: return startFreeDraw(product);
        case DrawKind::Single: return startSingleDraw(kProducts[product], drawProductData(product).price);
        case DrawKind::Ten: return startTenPull(product);
    }
}
